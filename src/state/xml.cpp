/*
 * Turns a text into a tree of nodes and answers lookups in that tree. ParseRun walks the text
 * once: Step lets TakeRun swallow a stretch of plain characters, else offers the character to
 * InMarkup, and last handles it as part of a tag name, an attribute or text, according to the
 * state flags. Open hangs a new node under the current one and makes it current; PopParent goes
 * back up. These steps share the collecting buffers, so each has to be emptied once its content is
 * stored. Nodes and lists found by a lookup are pointers into the tree and hold only while it
 * lives.
 */
#include "state/xml.h"

#include "platform/core/format.h"

#include <algorithm>

#include "platform/core/numbers.h"

namespace vc {

int XMLNodeList::Push(std::shared_ptr<XMLNode> node) {
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size());
}

// The node returned is the last one, but the entry erased is the first that equals it: a list A,
// B, A gives back A and keeps B, A.
std::shared_ptr<XMLNode> XMLNodeList::Pop() {
  if (nodes_.empty()) return nullptr;
  std::shared_ptr<XMLNode> last = nodes_.back();
  nodes_.erase(std::find(nodes_.begin(), nodes_.end(), last));
  return last;
}

XMLNode::~XMLNode() {
  // Children that only this tree holds are taken out and freed one at a time, so that a deeply nested
  // document cannot exhaust the stack.
  std::vector<std::shared_ptr<XMLNode>> pending;
  // A child with another owner stays in its list and is released there by its count. A moved child
  // leaves a null pointer with a count of 0, so a second pass over the same node skips it.
  auto takeChildren = [&pending](XMLNode& node) {
    for (auto& [key, value] : node.entries)
      if (auto* list = std::get_if<XMLNodeList>(&value))
        for (auto& child : list->nodes_)
          if (child.use_count() == 1) pending.push_back(std::move(child));
  };
  takeChildren(*this);
  while (!pending.empty()) {
    // The children join the pending list before this node is destroyed at the end of the pass, so
    // its own destructor finds no solely owned child left to descend into.
    std::shared_ptr<XMLNode> node = std::move(pending.back());
    pending.pop_back();
    takeChildren(*node);
  }
}

const XMLValue* XMLNode::Find(std::string_view key) const {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

const std::string& XMLNode::text() const {
  // Static, so that the reference returned for an absent entry outlives the call.
  static const std::string kEmpty;
  const XMLValue* value = Find("_text");
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : kEmpty;
}

const XMLNodeList* XMLNode::Children(std::string_view tag) const {
  const XMLValue* value = Find(tag);
  return value ? std::get_if<XMLNodeList>(value) : nullptr;
}

const XMLNode* XMLNode::Child(std::string_view tag) const {
  const XMLNodeList* list = Children(tag);
  return list && !list->empty() ? &(*list)[0] : nullptr;
}

Expected<XMLObject> XMLNode::GetObject(std::string_view path) const {
  XMLObject at = this;
  size_t step = 0;
  // For "cricket>0>team" the parts start at 0, 8 and 10, and the next start, 15, lies past the
  // size of 14 and ends the walk. The bound includes the size itself, so a trailing '>' still
  // counts as one more, empty step.
  for (size_t start = 0; start <= path.size(); ++step) {
    size_t end = std::min(path.find('>', start), path.size());
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    std::string where = Format("step {} \"{}\"", step + 1, part);
    // Counting from 0, even steps are keys and odd steps are indexes. So "at" holds a node on
    // every even step and a list on every odd one, which both std::get calls rely on.
    if (step % 2 == 0) {
      const XMLValue* value = std::get<const XMLNode*>(at)->Find(part);
      if (!value) return ReadError{where, "no such key"};
      if (auto* text = std::get_if<std::string>(value)) return XMLObject(text);
      if (auto* flag = std::get_if<bool>(value)) return XMLObject(*flag);
      at = &std::get<XMLNodeList>(*value);
    } else {
      const XMLNodeList& list = *std::get<const XMLNodeList*>(at);
      std::optional<int> index = ParseInt(part);
      if (!index || *index < 0 || static_cast<size_t>(*index) >= list.size())
        return ReadError{where, Format("not an index below {}", list.size())};
      at = &list[*index];
    }
  }
  return at;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
  Expected<XMLObject> found = GetObject(path);
  auto* list = found.ok() ? std::get_if<const XMLNodeList*>(&found.value()) : nullptr;
  return list ? *list : nullptr;
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
  Expected<XMLObject> found = GetObject(path);
  auto* node = found.ok() ? std::get_if<const XMLNode*>(&found.value()) : nullptr;
  return node ? *node : nullptr;
}

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
  Expected<XMLObject> found = GetObject(path);
  auto* text = found.ok() ? std::get_if<const std::string*>(&found.value()) : nullptr;
  if (!text) return std::nullopt;
  return **text;
}

namespace {

// The characters that end a run of plain ones.
class StopSet {
 public:
  constexpr explicit StopSet(const char* stops) {
    for (; *stops; ++stops) stop_[static_cast<unsigned char>(*stops)] = true;
  }
  // Plain char may be signed; the cast keeps bytes from 128 up from becoming negative indexes.
  constexpr bool Has(char c) const { return stop_[static_cast<unsigned char>(c)]; }

 private:
  bool stop_[256] = {};
};

// One run of the parser over one text.
class ParseRun {
 public:
  explicit ParseRun(std::string_view text) : s_(text) { stack_.reserve(16); }

  Expected<XMLNode> Run() {
    // Step leaves i_ on the last character it used and the loop moves on by one. Whatever skips
    // ahead must keep to this, or a character is lost or read twice.
    for (i_ = 0; i_ < s_.size() && !failed_; ++i_) Step();
    if (failed_) return error_;
    return std::move(*root_);
  }

 private:
  // Past the end it gives a character that no lookahead test asks for, so a pair cut off by the
  // end of the text never matches.
  char At(size_t i) const { return i < s_.size() ? s_[i] : '~'; }

  // A run of characters that only grow the buffer being collected is appended at once: none of them could
  // change a state, since the run stops before every character that might.
  bool TakeRun() {
    if (inDeclaration_ || inComment_ || inCData_) return false;
    // Each set holds the characters that can change the state it serves. '<' is in the tag and
    // name sets because a declaration or comment may begin there, but not in the value set, since
    // quotes shield it.
    static constexpr StopSet kText("<"), kTag(" ><"), kValue("\"'"), kName(" =>/<");
    std::string* into = nullptr;
    const StopSet* stops = nullptr;
    if (!inElement_) {
      into = &text_, stops = &kText;
    } else if (collectingName_) {
      into = &tag_, stops = &kTag;
    } else if (collectingAttributeValue_ && quoted_) {
      into = &value_, stops = &kValue;
    } else if (collectingAttributeName_) {
      into = &name_, stops = &kName;
    } else {
      return false;
    }
    size_t end = i_;
    while (end < s_.size() && !stops->Has(s_[end])) ++end;
    // The character at i_ is itself a stop, so Step has to handle it singly.
    if (end == i_) return false;
    into->append(s_.substr(i_, end - i_));
    i_ = end - 1;
    return true;
  }

  void Step() {
    if (TakeRun()) return;
    char c = s_[i_], n = At(i_ + 1);
    if (InMarkup(c, n)) return;
    if (inElement_ && collectingName_) {
      TagName(c);
    } else if (inElement_) {
      Attributes(c, n);
    } else if (c == '<') {
      inElement_ = collectingName_ = true;
    } else {
      text_ += c;
    }
  }

  // Declarations, comments and CDATA sections; true when the character was taken by one of them.
  bool InMarkup(char c, char n) {
    if (inDeclaration_) {
      if (c == '?' && n == '>') Leave(inDeclaration_, 1);
      return true;
    }
    // Inside a quoted value "<?" and "<!" are ordinary characters, hence the test of quoted_ here
    // and below.
    if (!quoted_ && c == '<' && n == '?') {
      inDeclaration_ = true;
      return true;
    }
    if (inComment_) {
      // Looks one character back and one ahead, so the comment ends on the second '-' of its
      // closing "-->", and Leave skips the '>'.
      if (i_ > 0 && s_[i_ - 1] == '-' && c == '-' && n == '>') Leave(inComment_, 1);
      return true;
    }
    if (!quoted_ && c == '<' && n == '!') {
      bool cdata = s_.size() > i_ + 9 && s_.substr(i_, 9) == "<![CDATA[";
      (cdata ? inCData_ : inComment_) = true;
      // The opening mark has nine characters: adding 8 lands on its last '[', and the loop in Run
      // steps past it.
      if (cdata) i_ += 8;
      return true;
    }
    if (!inCData_) return false;
    if (c == ']' && n == ']' && At(i_ + 2) == '>') {
      Leave(inCData_, 2);
    } else {
      text_ += c;
    }
    return true;
  }

  // Ends a markup state and skips the rest of its closing characters.
  void Leave(bool& state, size_t skip) {
    state = false;
    i_ += skip;
  }

  void TagName(char c) {
    if (c != ' ' && c != '>') {
      tag_ += c;
      return;
    }
    collectingName_ = false;
    // After a space, attributes or the closing '>' may still follow; after '>' the tag is complete
    // and text begins.
    inElement_ = c == ' ';
    if (tag_.empty()) {
      tag_ += c;
    } else if (tag_[0] == '/') {
      AppendText();
      tag_.clear();
      PopParent("closing tag");
    } else {
      Open();
    }
  }

  void Open() {
    // The text collected so far stands before this tag and belongs to the parent, so it is stored
    // before current_ changes. If element a holds x, then element b, then y, opening b stores "x"
    // in a and closing a adds "y", giving "xy".
    AppendText();
    auto node = std::make_shared<XMLNode>();
    node->entries.emplace("_text", std::string());
    node->entries.emplace("_name", tag_);
    auto it = current_->entries.find(tag_);
    if (it == current_->entries.end()) {
      it = current_->entries.emplace(tag_, XMLNodeList()).first;
    } else if (!std::holds_alternative<XMLNodeList>(it->second)) {
      return Fail(Format("tag <{}> reuses a key that holds a value", tag_));
    }
    std::get<XMLNodeList>(it->second).Push(node);
    stack_.push_back(current_);
    // The raw pointer stays valid because the parent's list owns the node; when that list grows,
    // only its shared pointers move, not the nodes.
    current_ = node.get();
    tag_.clear();
  }

  void Attributes(char c, char n) {
    if (!quoted_ && c == '/' && n == '>') {
      // A name still pending here has had no quoted value, since Store clears name_. It becomes
      // true at a self-closing end, but an empty text when the tag ends with a plain '>'.
      if (!name_.empty()) Store(value_.empty() ? XMLValue(true) : XMLValue(std::move(value_)));
      EndTag();
      PopParent("self-closing end");
      ++i_;
    } else if (!quoted_ && c == '>') {
      if (!name_.empty()) Store(std::move(value_));
      EndTag();
    } else if (collectingAttributeName_) {
      if (c == ' ' || c == '=') {
        collectingAttributeName_ = false;
        collectingAttributeValue_ = true;
      } else {
        name_ += c;
      }
    } else if (collectingAttributeValue_) {
      AttributeValue(c);
    } else if (c != ' ') {
      // The "@" keeps an attribute apart from a child tag of the same name, as both live in one
      // map.
      name_.assign(1, '@');
      name_ += c;
      value_.clear();
      quoted_ = false;
      collectingAttributeName_ = true;
    }
  }

  void AttributeValue(char c) {
    if (c == '"' || c == '\'') {
      if (!quoted_) {
        quoted_ = true;
        return;
      }
      Store(std::move(value_));
      quoted_ = false;
      collectingAttributeValue_ = false;
    } else if (quoted_) {
      value_ += c;
    } else if (c == ' ') {
      Store(std::move(value_));
      collectingAttributeValue_ = false;
    }
  }

  // `name_` holds the attribute's key, "@" and its name.
  void Store(XMLValue value) {
    // A repeated attribute replaces the earlier one. Clearing name_ afterwards marks that nothing
    // is pending.
    current_->entries.insert_or_assign(name_, std::move(value));
    name_.clear();
    value_.clear();
  }

  void EndTag() {
    name_.clear();
    value_.clear();
    inElement_ = collectingAttributeName_ = collectingAttributeValue_ = quoted_ = false;
  }

  void AppendText() {
    if (text_.empty()) return;
    // The entry is there because Open and MakeRoot create it, and it stays a text because Open
    // refuses a tag of that name; std::get would throw otherwise.
    std::get<std::string>(current_->entries["_text"]) += text_;
    text_.clear();
  }

  void PopParent(const char* what) {
    // An empty stack means that only the root is open, and the root has no parent.
    if (stack_.empty()) return Fail(Format("{} with no element open", what));
    current_ = stack_.back();
    stack_.pop_back();
  }

  void Fail(std::string what) {
    failed_ = true;
    error_ = ReadError{Format("offset {}", i_), std::move(what)};
  }

  std::string_view s_;
  size_t i_ = 0;
  // Must be declared before current_, which takes its address during initialisation in declaration
  // order.
  std::unique_ptr<XMLNode> root_ = MakeRoot();
  XMLNode* current_ = root_.get();
  std::vector<XMLNode*> stack_;
  std::string text_, tag_, name_, value_;
  bool inDeclaration_ = false, inComment_ = false, inCData_ = false, inElement_ = false;
  bool collectingName_ = false, collectingAttributeName_ = false, collectingAttributeValue_ = false;
  bool quoted_ = false, failed_ = false;
  ReadError error_;

  static std::unique_ptr<XMLNode> MakeRoot() {
    auto root = std::make_unique<XMLNode>();
    root->entries.emplace("_text", std::string());
    return root;
  }
};

}  // namespace

Expected<XMLNode> XMLParser::Parse(std::string_view text) const { return ParseRun(text).Run(); }

}  // namespace vc
