#version 120

attribute vec4 vertex; // in pixels
attribute vec4 colour;
attribute vec4 uv0;

varying vec4 tint;
varying vec2 uv;

void main() {
    gl_Position = gl_ModelViewProjectionMatrix * vertex;
    tint = colour;
    uv = (gl_TextureMatrix[0] * uv0).xy; // without the texel shift
}
