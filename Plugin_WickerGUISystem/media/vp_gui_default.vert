#version 120

attribute vec4 vertex; // already in clip space
attribute vec4 colour;
attribute vec4 uv0;

varying vec4 tint;
varying vec2 uv;

void main() {
    gl_Position = vertex;
    tint = colour;
    uv = uv0.xy;
}
