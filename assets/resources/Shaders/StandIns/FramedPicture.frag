// Clips a picture to a rounded box with a soft edge. Lengths are pixels of the picture's quad, from its lower left.
// The line just inside the box's edge is taken from where it is in the picture at the picture's own size, so that a
// frame drawn into the picture stays on the box's edge while the picture zooms.
uniform vec4 u_uvRect;  // The sprite's texture coordinates: the lower left, then the upper right.
uniform vec4 u_box;     // The box: its lower left, then its upper right.
uniform vec4 u_shape;   // The quad's width and height, the corner radius and the width of the soft edge.
uniform vec4 u_line;    // The picture's own width and height, then the line's width.

void main() {
    vec2 uvSize = u_uvRect.zw - u_uvRect.xy;
    vec2 local = (v_uv - u_uvRect.xy) / uvSize * u_shape.xy;
    vec2 halfSize = (u_box.zw - u_box.xy) * 0.5;
    vec2 beyond = abs(local - u_box.xy - halfSize) - (halfSize - u_shape.z);
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - u_shape.z;
    float coverage = clamp(0.5 - outside / u_shape.w, 0.0, 1.0);

    vec4 picture = texture2D(u_texture, v_uv);
    // Without a line, or at no size, there is nothing to take from the picture's own size.
    if (u_line.z > 0.0 && u_line.x > 0.0 && u_line.y > 0.0) {
        vec2 ownLocal = local - (u_shape.xy - u_line.xy) * 0.5;
        vec2 ownUv = u_uvRect.xy + ownLocal / u_line.xy * uvSize;
        float onLine = clamp(0.5 + (outside + u_line.z) / u_shape.w, 0.0, 1.0);
        picture = mix(picture, texture2D(u_texture, ownUv), onLine);
    }
    gl_FragColor = picture * v_color * coverage;
}
