#version 440

layout(location = 0) in vec2 fromCenter;
layout(location = 1) in vec3 box;
layout(location = 2) in vec4 tint;

layout(location = 0) out vec4 fragColor;

// A pixel is covered as far as it lies inside a box with rounded or cut corners.
void main() {
    vec2 beyond = abs(fromCenter) - box.xy;
    float radius = max(box.z, 0.0);
    float outside = length(max(beyond + radius, 0.0)) + min(max(beyond.x, beyond.y) + radius, 0.0) - radius;
    if (box.z < 0.0)
        outside = max(outside, (beyond.x + beyond.y - box.z) * 0.70710678);
    fragColor = tint * clamp(0.5 - outside, 0.0, 1.0);
}
