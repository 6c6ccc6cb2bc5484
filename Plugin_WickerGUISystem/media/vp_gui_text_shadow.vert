#version 120

// Two pixels right and down on a screen of 1280 x 960.
const vec2 kOffset = vec2(4.0 / 1280.0, -4.0 / 960.0);
const float kOpacity = 0.8;

attribute vec4 vertex; // in pixels
attribute vec4 colour;
attribute vec4 uv0;

varying vec4 tint;
varying vec2 uv;

void main() {
    gl_Position = gl_ModelViewProjectionMatrix * vertex + vec4(kOffset, 0.0, 0.0);
    tint = vec4(0.0, 0.0, 0.0, colour.a * kOpacity);
    uv = (gl_TextureMatrix[0] * uv0).xy; // without the texel shift
}
