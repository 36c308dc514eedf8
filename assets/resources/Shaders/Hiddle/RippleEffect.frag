// Three drops on the whole picture. Distances are fractions of the screen's height.
uniform vec4 _Drop1;  // The place, then the seconds since it fell.
uniform vec4 _Drop2;
uniform vec4 _Drop3;
uniform sampler2D _GradTex;  // The wave's height over the second after its arrival.
uniform vec4 _Reflection;
uniform vec4 _Params1;  // Aspect, 1, 1 / speed.
uniform vec4 _Params2;  // 1, 1 / aspect, refraction, reflection.
uniform vec4 _SourceSize;  // Of the untouched picture in the top-left corner, in fractions of the screen.

// The water's tilt at a place, pointing away from the drop.
vec2 Tilt(vec2 place, vec4 drop) {
    vec2 away = place - drop.xy;
    float radius = max(length(away), 0.0001);
    float age = drop.z - radius * _Params1.z;
    float rise = texture2D(_GradTex, vec2(age + 0.01, 0.5)).r - texture2D(_GradTex, vec2(age - 0.01, 0.5)).r;
    return away / radius * rise / (1.0 + 3.0 * radius);
}

void main() {
    vec2 place = v_uv * _Params1.xy;
    vec2 tilt = Tilt(place, _Drop1) + Tilt(place, _Drop2) + Tilt(place, _Drop3);
    vec3 color = texture2D(u_texture, v_uv + tilt * _Params2.yx * _Params2.z * 0.25).rgb;
    gl_FragColor = vec4(mix(color, _Reflection.rgb, min(3.0 * length(tilt), 1.0) * _Params2.w), 1.0);

    vec2 inset = vec2(v_uv.x, 1.0 - v_uv.y);
    if (inset.x < _SourceSize.x && inset.y < _SourceSize.y) {
        inset /= _SourceSize.xy;
        gl_FragColor = vec4(texture2D(u_texture, vec2(inset.x, 1.0 - inset.y)).rgb, 1.0);
    }
}
