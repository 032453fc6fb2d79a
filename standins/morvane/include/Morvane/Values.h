// The values that the object model's operations answer with, in metres and kilograms.
#pragma once

#include <QVector>
#include <array>

namespace tq::Morvane {

struct Point3d {
    Point3d() = default;
    Point3d(const double& x, const double& y, const double& z) : x(x), y(y), z(z) {}
    bool operator==(const Point3d&) const = default;

    double x = 0, y = 0, z = 0;
};

struct Matrix3x3 {
    Matrix3x3(double m00, double m01, double m02,  //
              double m10, double m11, double m12,  //
              double m20, double m21, double m22)
        : rows{{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}} {}
    bool operator==(const Matrix3x3&) const = default;

    std::array<std::array<double, 3>, 3> rows;
};

// Places an object in its parent. The rotation's rows are the object's axes, so a point p of the
// object lies at p * rotation + translation. The default is the identity.
struct Transform {
    Transform() = default;
    Transform(const Point3d& translation, const Matrix3x3& rotation)
        : translation(translation), rotation(rotation) {}
    bool operator==(const Transform&) const = default;

    Point3d translation;
    Matrix3x3 rotation{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// The default is black.
struct Color {
    Color() = default;
    Color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
        : red(red), green(green), blue(blue) {}
    bool operator==(const Color&) const = default;

    unsigned char red = 0, green = 0, blue = 0;
};

struct MomentsOfInertia {
    MomentsOfInertia(double xx, double yy, double zz) : xx(xx), yy(yy), zz(zz) {}
    bool operator==(const MomentsOfInertia&) const = default;

    double xx, yy, zz;
};

struct ProductsOfInertia {
    ProductsOfInertia(double xy, double xz, double yz) : xy(xy), xz(xz), yz(yz) {}
    bool operator==(const ProductsOfInertia&) const = default;

    double xy, xz, yz;
};

// Mass properties, the inertia taken about the centre of mass. The default is all zero.
class MIP {
public:
    bool operator==(const MIP&) const = default;

    void SetCOFM(const Point3d& value) { centre = value; }
    void SetMass(const double& value) { mass = value; }
    void SetMoments(const MomentsOfInertia& value) { moments = value; }
    void SetProducts(const ProductsOfInertia& value) { products = value; }

    Point3d GetCOFM() const { return centre; }
    double GetMass() const { return mass; }
    MomentsOfInertia GetMoments() const { return moments; }
    ProductsOfInertia GetProducts() const { return products; }

private:
    Point3d centre;
    double mass = 0;
    MomentsOfInertia moments{0, 0, 0};
    ProductsOfInertia products{0, 0, 0};
};

// A triangle mesh.
class FacetedModel {
public:
    struct Facet {
        Facet() = default;
        Facet(unsigned a, unsigned b, unsigned c) : corners{a, b, c} {}
        bool operator==(const Facet&) const = default;

        std::array<unsigned, 3> corners{};  // the first vertex has the number 1
    };

    void SetVertices(const QVector<Point3d>& value) { vertices = value; }
    void SetFacets(const QVector<Facet>& value) { facets = value; }

    QVector<Point3d> GetVertices() const { return vertices; }
    QVector<Facet> GetFacets() const { return facets; }

private:
    QVector<Point3d> vertices;
    QVector<Facet> facets;
};

}  // namespace tq::Morvane
