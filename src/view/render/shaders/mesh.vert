#version 440

// See MeshVertex for the attributes.
layout(location = 0) in vec4 positionAndPush;
layout(location = 1) in vec4 sideAndHalfSize;
layout(location = 2) in vec3 cornerAndLimits;
layout(location = 3) in vec4 color;

// All in device pixels.
layout(location = 0) out vec2 fromCenter;
layout(location = 1) out vec3 box;
layout(location = 2) out vec4 tint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    float opacity;
    float millimetresPerDevicePixel;
    float devicePixelRatio;
} frame;

void main() {
    float pixel = frame.millimetresPerDevicePixel;
    vec2 halfSize = sideAndHalfSize.zw;
    float corner = cornerAndLimits.x;

    float growth = max(0.0, cornerAndLimits.y * frame.devicePixelRatio * pixel - min(halfSize.x, halfSize.y));
    float margin = min(growth + pixel, cornerAndLimits.z);

    fromCenter = sideAndHalfSize.xy * (halfSize + margin) / pixel;
    box = vec3(halfSize + growth, corner + sign(corner) * growth) / pixel;
    tint = vec4(color.rgb, 1.0) * color.a * frame.opacity;
    gl_Position = frame.matrix * vec4(positionAndPush.xy + positionAndPush.zw * margin, 0.0, 1.0);
}
