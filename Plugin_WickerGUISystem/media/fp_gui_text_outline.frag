#version 120

// The outline on the page fades outwards. Drawn in a pass of its own it cannot cover the
// neighbouring glyph, so it can be firm to its edge.
const float kFirmness = 3.0;

uniform sampler2D page;

varying vec4 tint;
varying vec2 uv;

void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, tint.a * min(1.0, texture2D(page, uv).a * kFirmness));
}
