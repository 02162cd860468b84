#pragma once

namespace TesselFramework {

// A rectangle given by its centre and size, with its edges cached after every change.
class Rect2D {
 public:
  Rect2D(float x, float y, float width, float height);
  virtual ~Rect2D() = default;

  float x() const { return m_X; }
  void set_x(float value);
  float y() const { return m_Y; }
  void set_y(float value);
  float width() const { return m_Width; }
  void set_width(float value);
  float height() const { return m_Height; }
  void set_height(float value);

  float xMin() const { return m_MinX; }
  float xMax() const { return m_MaxX; }
  float yMin() const { return m_MinY; }
  float yMax() const { return m_MaxY; }

  // Edges included.
  bool IsInRect(float px, float py) const;

 protected:
  void UpdateValue();

 private:
  float m_X;
  float m_Y;
  float m_Width;
  float m_Height;
  float m_MinX = 0;
  float m_MinY = 0;
  float m_MaxX = 0;
  float m_MaxY = 0;
};

}  // namespace TesselFramework
