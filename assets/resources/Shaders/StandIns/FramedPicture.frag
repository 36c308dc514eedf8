// Clips a picture to a rounded box with a soft edge. Lengths are pixels of the picture's quad, from its lower left.
uniform vec4 u_uvRect;  // The sprite's texture coordinates: the lower left, then the upper right.
uniform vec4 u_box;     // The box: its lower left, then its upper right.
uniform vec4 u_shape;   // The quad's width and height, the corner radius and the width of the soft edge.

void main() {
    vec2 local = (v_uv - u_uvRect.xy) / (u_uvRect.zw - u_uvRect.xy) * u_shape.xy;
    vec2 halfSize = (u_box.zw - u_box.xy) * 0.5;
    vec2 beyond = abs(local - u_box.xy - halfSize) - (halfSize - u_shape.z);
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - u_shape.z;
    float coverage = clamp(0.5 - outside / u_shape.w, 0.0, 1.0);
    gl_FragColor = texture2D(u_texture, v_uv) * v_color * coverage;
}
