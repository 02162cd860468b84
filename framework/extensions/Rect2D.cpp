/*
 * Treats centre and size as the source and recomputes all four edges after each change, so
 * IsInRect only compares cached values.
 */
#include "framework/extensions/Rect2D.h"

namespace TesselFramework {

Rect2D::Rect2D(float x, float y, float width, float height)
    : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
  UpdateValue();
}

void Rect2D::set_x(float value) {
  m_X = value;
  UpdateValue();
}
void Rect2D::set_y(float value) {
  m_Y = value;
  UpdateValue();
}
void Rect2D::set_width(float value) {
  m_Width = value;
  UpdateValue();
}
void Rect2D::set_height(float value) {
  m_Height = value;
  UpdateValue();
}

bool Rect2D::IsInRect(float px, float py) const {
  return m_MinX <= px && px <= m_MaxX && m_MinY <= py && py <= m_MaxY;
}

void Rect2D::UpdateValue() {
  // Centre 10 and width 4 give 8 and 12; a negative width puts the minimum above the maximum, and
  // IsInRect then matches nothing.
  m_MinX = m_X - m_Width / 2;
  m_MaxX = m_X + m_Width / 2;
  m_MinY = m_Y - m_Height / 2;
  m_MaxY = m_Y + m_Height / 2;
}

}  // namespace TesselFramework
