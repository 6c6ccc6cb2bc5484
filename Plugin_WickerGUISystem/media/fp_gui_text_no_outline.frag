#version 120

uniform sampler2D page; // white glyphs with a black outline

varying vec4 tint;
varying vec2 uv;

void main() {
    vec4 texel = texture2D(page, uv);
    gl_FragColor = vec4(tint.rgb, tint.a * texel.r * texel.a);
}
