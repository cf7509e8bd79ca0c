#pragma once
// Small value types shared by the engine layers: points and sizes in 2D and 3D, and
// colours with components from 0 to 1. Lerp(a, b, t) is unclamped (t outside [0, 1]
// extrapolates) and returns a exactly at t = 0 and b exactly at t = 1.

namespace engine {

// Interpolates between two numbers; exact at both ends.
constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }

struct Vector2 {
    float X = 0;
    float Y = 0;

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

// Red, green, blue and opacity, each from 0 to 1; opaque black by default.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.X * s, v.Y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.X, b.X, t), Lerp(a.Y, b.Y, t)}; }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.X * s, v.Y * s, v.Z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.X, b.X, t), Lerp(a.Y, b.Y, t), Lerp(a.Z, b.Z, t)};
}

constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
constexpr Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
constexpr Color operator*(Color c, float s) { return {c.R * s, c.G * s, c.B * s, c.A * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

}  // namespace engine
