// Keeps only the brightness.
void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
