#include "state/xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "state/number_text.h"

namespace vc {

int XMLNodeList::Push(std::shared_ptr<XMLNode> node) {
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size());
}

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
  auto takeChildren = [&pending](XMLNode& node) {
    for (auto& [key, value] : node.entries)
      if (auto* list = std::get_if<XMLNodeList>(&value))
        for (auto& child : list->nodes_)
          if (child.use_count() == 1) pending.push_back(std::move(child));
  };
  takeChildren(*this);
  while (!pending.empty()) {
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
  for (size_t start = 0; start <= path.size(); ++step) {
    size_t end = std::min(path.find('>', start), path.size());
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    std::string where = fmt::format("step {} \"{}\"", step + 1, part);
    if (step % 2 == 0) {
      const XMLValue* value = std::get<const XMLNode*>(at)->Find(part);
      if (!value) return ReadError{where, "no such key"};
      if (auto* text = std::get_if<std::string>(value)) return XMLObject(*text);
      if (auto* flag = std::get_if<bool>(value)) return XMLObject(*flag);
      at = &std::get<XMLNodeList>(*value);
    } else {
      const XMLNodeList& list = *std::get<const XMLNodeList*>(at);
      std::optional<int> index = ParseInt(part);
      if (!index || *index < 0 || static_cast<size_t>(*index) >= list.size())
        return ReadError{where, fmt::format("not an index below {}", list.size())};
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
  auto* text = found.ok() ? std::get_if<std::string>(&found.value()) : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

namespace {

// One run of the parser over one text.
class ParseRun {
 public:
  explicit ParseRun(std::string_view text) : s_(text) { stack_.reserve(16); }

  Expected<XMLNode> Run() {
    for (i_ = 0; i_ < s_.size() && !failed_; ++i_) Step();
    if (failed_) return error_;
    return std::move(*root_);
  }

 private:
  char At(size_t i) const { return i < s_.size() ? s_[i] : '~'; }

  void Step() {
    char c = s_[i_], n = At(i_ + 1), nn = At(i_ + 2), p = i_ > 0 ? s_[i_ - 1] : '~';
    if (inDeclaration_) {
      if (c == '?' && n == '>') {
        inDeclaration_ = false;
        ++i_;
      }
    } else if (!quoted_ && c == '<' && n == '?') {
      inDeclaration_ = true;
    } else if (inComment_) {
      if (p == '-' && c == '-' && n == '>') {
        inComment_ = false;
        ++i_;
      }
    } else if (!quoted_ && c == '<' && n == '!') {
      if (s_.size() > i_ + 9 && s_.substr(i_, 9) == "<![CDATA[") {
        inCData_ = true;
        i_ += 8;
      } else {
        inComment_ = true;
      }
    } else if (inCData_) {
      if (c == ']' && n == ']' && nn == '>') {
        inCData_ = false;
        i_ += 2;
      } else {
        text_ += c;
      }
    } else if (inElement_ && collectingName_) {
      TagName(c);
    } else if (inElement_) {
      Attributes(c, n);
    } else if (c == '<') {
      inElement_ = collectingName_ = true;
    } else {
      text_ += c;
    }
  }

  void TagName(char c) {
    if (c != ' ' && c != '>') {
      tag_ += c;
      return;
    }
    collectingName_ = false;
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
    AppendText();
    auto node = std::make_shared<XMLNode>();
    node->entries.emplace("_text", std::string());
    node->entries.emplace("_name", tag_);
    auto it = current_->entries.find(tag_);
    if (it == current_->entries.end()) {
      it = current_->entries.emplace(tag_, XMLNodeList()).first;
    } else if (!std::holds_alternative<XMLNodeList>(it->second)) {
      return Fail(fmt::format("tag <{}> reuses a key that holds a value", tag_));
    }
    std::get<XMLNodeList>(it->second).Push(node);
    stack_.push_back(current_);
    current_ = node.get();
    tag_.clear();
  }

  void Attributes(char c, char n) {
    if (!quoted_ && c == '/' && n == '>') {
      if (!name_.empty()) Store(value_.empty() ? XMLValue(true) : XMLValue(value_));
      EndTag();
      PopParent("self-closing end");
      ++i_;
    } else if (!quoted_ && c == '>') {
      if (!name_.empty()) Store(value_);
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
      name_.assign(1, c);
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
      Store(value_);
      quoted_ = false;
      collectingAttributeValue_ = false;
    } else if (quoted_) {
      value_ += c;
    } else if (c == ' ') {
      Store(value_);
      collectingAttributeValue_ = false;
    }
  }

  void Store(XMLValue value) {
    current_->entries.insert_or_assign("@" + name_, std::move(value));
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
    std::get<std::string>(current_->entries["_text"]) += text_;
    text_.clear();
  }

  void PopParent(const char* what) {
    if (stack_.empty()) return Fail(fmt::format("{} with no element open", what));
    current_ = stack_.back();
    stack_.pop_back();
  }

  void Fail(std::string what) {
    failed_ = true;
    error_ = ReadError{fmt::format("offset {}", i_), std::move(what)};
  }

  std::string_view s_;
  size_t i_ = 0;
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
