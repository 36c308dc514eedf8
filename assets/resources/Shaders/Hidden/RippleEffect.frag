// Rings on one image. Distances are fractions of the sprite.
uniform vec4 _ArrayParams[50];  // The centre, then the radii of the front and back edges; negative when free.
uniform float _Ctor;            // Radians of wave for each unit of distance.
uniform float timector;         // Radians by which the crests run on for each unit that the front travels.
uniform float maxdis;           // The distance at which a ring has died away.
uniform vec4 _SpriteRect;
uniform vec4 _Pivot;

void main() {
    vec2 place = (v_uv - _SpriteRect.xy) / _SpriteRect.zw;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 50; ++i) {
        vec4 ring = _ArrayParams[i];
        if (ring.w < 0.0) continue;
        vec2 away = place - _Pivot.xy - ring.xy;
        float radius = length(away);
        if (radius <= ring.w || radius >= ring.z) continue;
        float envelope = sin(3.14159 * (radius - ring.w) / (ring.z - ring.w)) * max(1.0 - radius / maxdis, 0.0);
        slope += away / radius * envelope * sin(radius * _Ctor - ring.z * timector);
    }
    vec4 color = texture2D(u_texture, _SpriteRect.xy + clamp(place + slope * 0.02, 0.0, 1.0) * _SpriteRect.zw);
    color.rgb *= 1.0 + 0.35 * (slope.y - slope.x);  // Lit from the top left.
    gl_FragColor = color * v_color;
}
