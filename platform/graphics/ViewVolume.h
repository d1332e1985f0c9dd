#pragma once
#include <glm/vec3.hpp>

class Camera;
class GameObject;

// What a camera can see: everything on the far side of one of its side, near or far
// planes is out, with a margin for what the drawing adds (a stride's swing, a bob, a blob
// shadow thrown aside), which the GPU would only clip away.
class ViewVolume {
public:
    explicit ViewVolume(const Camera& camera);
    bool Sees(const glm::vec3& centre, float radius) const;
    // False when the object told how far what it draws reaches (GameObject::drawnRadius)
    // and none of that, grown by the margin, is in view.
    bool MaySeeTree(const GameObject& object, float margin = 0) const;
    // The share of the view's height something that size spans there: a unit body small on
    // screen is drawn with fewer faces, one a few pixels high with fewest.
    float ScreenShare(const glm::vec3& position, float size) const;

private:
    glm::vec3 _eye, _right, _up, _forward;
    float _tanHalfHeight, _tanHalfWidth, _nearPlane, _farPlane;
};
