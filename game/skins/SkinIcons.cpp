#include "game/skins/SkinIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Console.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PrimitiveMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteLibrary.h"

namespace {
// Drawn at three times the size and averaged down, for smooth edges.
constexpr int kSamples = 3;
constexpr int kCanvas = SkinIcons::Size * kSamples;
// How much of the picture the figure fills, and its outline's width in drawn pixels.
constexpr float kFill = 0.84f;
constexpr int kOutline = 2 * kSamples;
constexpr float kOutlineAlpha = 0.55f;
// Seen turned a little to the side and from a little above.
constexpr float kYawDegrees = 28;
constexpr float kPitchDegrees = 14;
constexpr float kAmbient = 0.45f;
// The built-in body stands up on the map once turned so (see the unit templates).
const Vector3 kBodyEuler{-90, 0, 0};

// One mesh to draw: its triangles taken to the unit's frame, in one colour.
struct Piece {
    std::vector<Vector3> corners; // three a triangle
    Color color;
};

const MeshData& Mesh(MeshKind kind) {
    static std::map<MeshKind, MeshData> meshes;
    auto found = meshes.find(kind);
    if (found == meshes.end())
        found = meshes.emplace(kind, PrimitiveMesh::Build(kind)).first;
    return found->second;
}

template <class ToUnit> Piece MakePiece(MeshKind kind, const Color& color, ToUnit toUnit) {
    const MeshData& mesh = Mesh(kind);
    Piece piece{{}, color};
    piece.corners.reserve(mesh.indices.size());
    for (const uint32_t index : mesh.indices) {
        const auto& p = mesh.vertices[index].position;
        piece.corners.push_back(toUnit(Vector3{p[0], p[1], p[2]}));
    }
    return piece;
}

// A skin's own model is built from its template and read back; the built-in body is one mesh.
std::vector<Piece> Pieces(const Skin& skin) {
    if (skin.IsBaseMesh || !skin.Model) {
        const Quaternion turn = Quaternion::Euler(kBodyEuler);
        return {
            MakePiece(MeshKind::UnitBody, skin.MeshColor, [&turn](const Vector3& p) { return turn * p; })};
    }
    std::vector<Piece> pieces;
    GameObject* model = Object::Instantiate(skin.Model, Vector3::zero(), Quaternion::identity());
    if (!model)
        return pieces;
    for (const MeshRenderer* part : model->GetComponentsInChildren<MeshRenderer>(true)) {
        const Transform& pose = part->transform();
        pieces.push_back(MakePiece(part->mesh, part->DrawColor(),
                                   [&pose](const Vector3& p) { return pose.TransformPoint(p); }));
    }
    Object::DestroyImmediate(model);
    return pieces;
}

// The unit's frame (x across, y the way it runs, height toward -z) seen from its front:
// x across the picture, y up it, z toward the eye.
Vector3 ToView(const Vector3& p) {
    const Vector3 turned = Quaternion::Euler(0, 0, kYawDegrees) * p;
    const float pitch = kPitchDegrees * 3.14159265f / 180;
    return {turned.x, -turned.y * std::sin(pitch) - turned.z * std::cos(pitch),
            turned.y * std::cos(pitch) - turned.z * std::sin(pitch)};
}

struct Raster {
    std::vector<float> depth = std::vector<float>(kCanvas * kCanvas, -1e30f);
    std::vector<Color> color = std::vector<Color>(kCanvas * kCanvas, Color{0, 0, 0, 0});
};

float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Nearer surfaces win; each triangle is lit by its own facing.
void Fill(Raster& raster, const std::array<Vector3, 3>& t, const Color& color, const Vector3& light) {
    const float area = Edge(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
    if (std::fabs(area) < 1e-6f)
        return;
    Vector3 normal = Vector3::Cross(t[1] - t[0], t[2] - t[0]).normalized();
    // Whichever way the mesh winds after the view's turn, the face seen looks at the eye.
    if (normal.z < 0)
        normal = -normal;
    const float shade = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal, light));
    const Color lit{color.r * shade, color.g * shade, color.b * shade, 1};
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({t[0].x, t[1].x, t[2].x}))));
    const int x1 = std::min(kCanvas - 1, static_cast<int>(std::ceil(std::max({t[0].x, t[1].x, t[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({t[0].y, t[1].y, t[2].y}))));
    const int y1 = std::min(kCanvas - 1, static_cast<int>(std::ceil(std::max({t[0].y, t[1].y, t[2].y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float w0 = Edge(t[1].x, t[1].y, t[2].x, t[2].y, px, py) / area;
            const float w1 = Edge(t[2].x, t[2].y, t[0].x, t[0].y, px, py) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const float z = w0 * t[0].z + w1 * t[1].z + w2 * t[2].z;
            const size_t at = static_cast<size_t>(y) * kCanvas + static_cast<size_t>(x);
            if (z <= raster.depth[at])
                continue;
            raster.depth[at] = z;
            raster.color[at] = lit;
        }
}

// A dark rim around the figure, so that it reads on any cell colour.
void Outline(Raster& raster) {
    std::vector<Color> outlined = raster.color;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            Color& pixel = outlined[static_cast<size_t>(y) * kCanvas + static_cast<size_t>(x)];
            if (pixel.a > 0)
                continue;
            for (int dy = -kOutline; dy <= kOutline && pixel.a == 0; ++dy)
                for (int dx = -kOutline; dx <= kOutline; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kCanvas || ny >= kCanvas ||
                        dx * dx + dy * dy > kOutline * kOutline)
                        continue;
                    if (raster.color[static_cast<size_t>(ny) * kCanvas + static_cast<size_t>(nx)].a > 0) {
                        pixel = Color{0, 0, 0, kOutlineAlpha};
                        break;
                    }
                }
        }
    raster.color = std::move(outlined);
}

// Averaged down, the picture's top row first.
std::vector<std::uint8_t> Downsample(const Raster& raster) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(SkinIcons::Size) * SkinIcons::Size * 4, 0);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < SkinIcons::Size; ++y)
        for (int x = 0; x < SkinIcons::Size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color& c = raster.color[static_cast<size_t>(y * kSamples + sy) * kCanvas +
                                                  static_cast<size_t>(x * kSamples + sx)];
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            const size_t at = (static_cast<size_t>(SkinIcons::Size - 1 - y) * SkinIcons::Size + x) * 4;
            if (a > 0) {
                rgba[at] = byte(r / a);
                rgba[at + 1] = byte(g / a);
                rgba[at + 2] = byte(b / a);
            }
            rgba[at + 3] = byte(a / (kSamples * kSamples));
        }
    return rgba;
}
// A shipped picture that cannot be read is one console line, and the skin's drawn look.
bool LoadShipped(const std::string& name, const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    try {
        return SpriteLibrary::AddPng(name, ContentFile::ReadText(path.string())) != nullptr;
    } catch (const ContentError& problem) {
        Console::Warning(std::string(problem.what()) + "; the skin's look is drawn instead");
        return false;
    }
}
} // namespace

std::string SkinIcons::SpriteName(const std::string& skinId) {
    return "skin-icon/" + skinId;
}

std::vector<std::uint8_t> SkinIcons::Draw(const Skin& skin) {
    std::vector<Piece> pieces = Pieces(skin);
    Vector3 low{1e30f, 1e30f, 0}, high{-1e30f, -1e30f, 0};
    for (Piece& piece : pieces)
        for (Vector3& corner : piece.corners) {
            corner = ToView(corner);
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y), 0};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y), 0};
        }
    Raster raster;
    const float extent = std::max(high.x - low.x, high.y - low.y);
    if (extent > 0) {
        const float scale = kFill * static_cast<float>(kCanvas) / extent;
        const Vector3 middle = (low + high) * 0.5f;
        // Toward the light: above, to the left and in front.
        const Vector3 light = Vector3{-0.45f, 0.55f, 0.7f}.normalized();
        for (const Piece& piece : pieces)
            for (size_t i = 0; i + 2 < piece.corners.size(); i += 3) {
                std::array<Vector3, 3> t;
                for (size_t k = 0; k < 3; ++k) {
                    const Vector3 v = piece.corners[i + k] - middle;
                    t[k] = {v.x * scale + kCanvas / 2.0f, v.y * scale + kCanvas / 2.0f, v.z * scale};
                }
                Fill(raster, t, piece.color, light);
            }
        Outline(raster);
    }
    return Downsample(raster);
}

void SkinIcons::Prepare(SkinParameter& catalogue, const std::string& contentDir) {
    for (Skin& skin : catalogue.Skins) {
        if (!skin.Activated)
            continue;
        const std::string name = SpriteName(skin.Id);
        const std::filesystem::path shipped =
            std::filesystem::path(contentDir) / "icons" / "skins" / (skin.Id + ".png");
        if (!LoadShipped(name, shipped))
            SpriteLibrary::Add(name, Size, Size, Draw(skin));
        skin.Icon = name;
    }
}
