#pragma once
// The game's own lenient XML reader, for the fixtures, the player details and the saved match.
//
// A text becomes a tree of XMLNode maps in one pass over its characters. In a node, "_text" holds the
// element's character content (every node has it, empty at first), "_name" its tag (the root has none),
// "@" and a name each attribute (a text, or the truth value true for a valueless attribute at the end of a
// self-closing tag), and each child tag an XMLNodeList of the children of that name in document order.
// Declarations, comments and doctype lines are skipped, CDATA is taken as text, entities are not decoded,
// and whitespace between tags is kept as text. A closing tag closes the innermost open element whatever
// its name. Only the space character separates names; a self-closing end is seen only after a space or an
// attribute ("<a />", "<a b=\"1\"/>"; in "<a/>" the slash joins the name and the element stays open).
// Attribute values must be double- or single-quoted, and either quote ends a value.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/read_error.h"

namespace vc {

class XMLNode;

// An ordered list of nodes; the nodes are shared with whoever holds them.
class XMLNodeList {
 public:
  // Appends the node; returns the new count.
  int Push(std::shared_ptr<XMLNode> node);
  // Takes the last entry and removes the first entry that is the same node; null on an empty list.
  std::shared_ptr<XMLNode> Pop();

  size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  const XMLNode& operator[](size_t i) const { return *nodes_[i]; }
  const std::vector<std::shared_ptr<XMLNode>>& nodes() const { return nodes_; }

 private:
  friend class XMLNode;
  std::vector<std::shared_ptr<XMLNode>> nodes_;
};

using XMLValue = std::variant<std::string, bool, XMLNodeList>;

// What a path lookup found: a list, a node, a text, a truth value.
using XMLObject = std::variant<const XMLNodeList*, const XMLNode*, std::string, bool>;

class XMLNode {
 public:
  XMLNode() = default;
  XMLNode(XMLNode&&) = default;
  XMLNode& operator=(XMLNode&&) = default;
  // Frees a tree of any depth without recursion.
  ~XMLNode();

  std::map<std::string, XMLValue, std::less<>> entries;

  // The value under a key; null when absent.
  const XMLValue* Find(std::string_view key) const;
  // The "_text" entry; empty when absent.
  const std::string& text() const;
  // The children of that tag; null when there are none or the key holds no list.
  const XMLNodeList* Children(std::string_view tag) const;
  // The first child of that tag; null when none.
  const XMLNode* Child(std::string_view tag) const;

  // Walks a path of steps separated by '>', alternating a key and a decimal list index ("cricket>0>team").
  // A key that holds a text or a truth value ends the walk with that value. Fails, naming the step, on a
  // missing key, a bad index or an index out of range.
  Expected<XMLObject> GetObject(std::string_view path) const;
  // GetObject's result when it is a list, a node or a text respectively; null otherwise or on failure.
  const XMLNodeList* GetNodeList(std::string_view path) const;
  const XMLNode* GetNode(std::string_view path) const;
  std::optional<std::string> GetValue(std::string_view path) const;
};

class XMLParser {
 public:
  // Parses the whole text and returns the root node. Fails, naming the character offset, only when a
  // closing tag (or a self-closing end) arrives while no element is open, or when a tag's name is a key that
  // already holds a text or truth value in its parent ("_text", "_name", "@" and an attribute name).
  // Anything else is accepted: unterminated comments, quotes and CDATA swallow the rest, unclosed elements
  // stay in the tree, and text after the last tag is dropped.
  Expected<XMLNode> Parse(std::string_view text) const;
};

}  // namespace vc
