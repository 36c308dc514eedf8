// Glyphs take the text's colour. Pictures, whose u has 2 added, take only its opacity.
void main() {
    bool isPicture = v_uv.x > 1.5;
    vec4 texel = texture2D(u_texture, isPicture ? v_uv - vec2(2.0, 0.0) : v_uv);
    gl_FragColor = texel * (isPicture ? vec4(v_color.a) : v_color);
}
