// The object model frees what the adapter builds, and nothing too early.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Morvane/Objects.h"

namespace tq::Morvane {
namespace {

// Adds its letter to a log when it ends.
class Node : public CADCompositeObj {
public:
    Node(Node* parent, char letter, std::string& log, bool refuse = false)
        : CADCompositeObj(parent), letter(letter), log(log) {
        if (refuse) throw std::runtime_error("refused");
    }
    ~Node() override { log += letter; }

    Node* Add(char childLetter) { return new Node(this, childLetter, log); }

    QString GetId() const override { return {}; }
    QString GetUniqueId() const override { return {}; }
    QString GetName() const override { return {}; }
    Transform GetTransform() const override { return {}; }
    Color GetColor() const override { return {}; }
    bool IsHidden() const override { return false; }
    void Highlight(bool) const override {}
    MIP GetMIP() const override { return {}; }

private:
    char letter;
    std::string& log;
};

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): it cannot see the parent adopt them
TEST(Ownership, ANodeEndsEachOfItsObjectsOnce) {
    std::string ended;
    {
        Node top(nullptr, 'T', ended);
        top.Add('a')->Add('b');
        const Node* middle = top.Add('c');
        EXPECT_THROW(new Node(&top, 'x', ended, true), std::runtime_error);
        top.Add('d');
        delete middle;
    }
    EXPECT_EQ(ended, "cTdab");
}

TEST(Ownership, AScopeEndsOnlyWhatWasBuiltWithinIt) {
    std::string ended;
    Node top(nullptr, 'T', ended);
    top.Add('a');
    const Node* lastBefore = top.Add('b');
    {
        const CADScope outer(top);
        delete lastBefore;
        top.Add('c');
        {
            const CADScope inner(top);
            top.Add('d')->Add('e');
        }
        EXPECT_EQ(ended, "bde");
    }
    EXPECT_EQ(ended, "bdec");
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace
}  // namespace tq::Morvane
