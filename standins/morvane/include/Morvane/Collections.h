#pragma once

namespace tq::Morvane {

template <class T>
class CADDynamicObjCollection;

// A sequence with one cursor: for (First(); !IsDone(); Next()) use(CurrentItem()).
// It owns no item; each belongs to its parent node.
template <class T>
class CADObjCollection {
public:
    virtual ~CADObjCollection() = default;
    CADObjCollection(const CADObjCollection&) = delete;
    CADObjCollection& operator=(const CADObjCollection&) = delete;

    void First() {
        if (source) source->DoFirst();
    }
    void Next() {
        if (source) source->DoNext();
    }
    bool IsDone() const { return !source || source->DoIsDone(); }
    const T* CurrentItem() const { return source ? source->DoCurrentItem() : nullptr; }

protected:
    CADObjCollection() = default;

private:
    friend class CADDynamicObjCollection<T>;
    CADDynamicObjCollection<T>* source = nullptr;  // this very object, if it is a dynamic one
};

// A collection whose items come from a derived class.
template <class T>
class CADDynamicObjCollection : public CADObjCollection<T> {
protected:
    CADDynamicObjCollection() { this->source = this; }

private:
    friend class CADObjCollection<T>;
    virtual void DoFirst() = 0;
    virtual void DoNext() = 0;
    virtual bool DoIsDone() const = 0;
    virtual T* DoCurrentItem() const = 0;
};

// Always empty: the plug-in never fills one.
template <class T>
class CADStaticObjCollection : public CADObjCollection<T> {};

}  // namespace tq::Morvane
