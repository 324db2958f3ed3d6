/*
 * Pins down the tree XMLParser builds from a text, its oddities included, and the path lookups of
 * XMLNode. Most parser tests turn the tree into one line with Dump and compare strings, so an
 * extra, missing or misplaced entry fails the case. A node keeps its text under "_text", its tag
 * under "_name", attributes under "@" keys and children in one list per tag.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/xml.h"

namespace vc {
namespace {

// The tree as one line: entries in key order, texts quoted, lists in brackets.
std::string Dump(const XMLNode& node) {
  std::string out = "{";
  for (const auto& [key, value] : node.entries) {
    // Before the first entry the string holds just the opening brace, so a longer one needs a
    // comma.
    if (out.size() > 1) out += ",";
    out += key + ":";
    if (auto* text = std::get_if<std::string>(&value)) out += "'" + *text + "'";
    if (auto* flag = std::get_if<bool>(&value)) out += *flag ? "true" : "false";
    if (auto* list = std::get_if<XMLNodeList>(&value)) {
      out += "[";
      for (size_t i = 0; i < list->size(); ++i) out += (i ? "," : "") + Dump((*list)[i]);
      out += "]";
    }
  }
  return out + "}";
}

// A failed parse becomes a string too, so good and bad texts can share one table.
std::string DumpOf(const std::string& text) {
  Expected<XMLNode> root = XMLParser().Parse(text);
  return root.ok() ? Dump(root.value()) : "error at " + root.error().where + ": " + root.error().what;
}

struct TreeCase {
  const char* what;
  std::string text;
  std::string tree;
};

TEST(XMLParser, ReadsTheGrammarAsWritten) {
  // The outer braces are the root, which has a text but no name. Text reaches its element when a
  // later tag begins, which is why "tail" is lost. In the case with either quote, the apostrophe
  // ends the value as "it", and the remaining s" becomes an attribute name of its own. Error
  // offsets count characters from 0: in "<a></a></b>", 10 is the last '>'.
  const TreeCase cases[] = {
      {"empty text", "", "{_text:''}"},
      {"valueless attribute of a self-closing tag", "<a b />", "{_text:'',a:[{@b:true,_name:'a',_text:''}]}"},
      {"valueless attribute before '>'", "<a b></a>", "{_text:'',a:[{@b:'',_name:'a',_text:''}]}"},
      {"siblings keep their order across other tags", "<r><x>1</x><y></y><x>2</x></r>",
       "{_text:'',r:[{_name:'r',_text:'',x:[{_name:'x',_text:'1'},{_name:'x',_text:'2'}],y:[{_name:'y',_text:''}]}]}"},
      {"text around children is the parent's", "<r>\n  <c></c>\n</r>",
       "{_text:'',r:[{_name:'r',_text:'\n  \n',c:[{_name:'c',_text:''}]}]}"},
      {"a space after '=' drops the value and makes the quoted text a name", "<a b= \"v\" />",
       "{_text:'',a:[{@\"v\":true,@b:'',_name:'a',_text:''}]}"},
      {"closing names are not compared", "<a><b></a>x</b>",
       "{_text:'',a:[{_name:'a',_text:'x',b:[{_name:'b',_text:''}]}]}"},
      {"'/>' straight after a name leaves the element open", "<a/><b></b>",
       "{_text:'',a/:[{_name:'a/',_text:'',b:[{_name:'b',_text:''}]}]}"},
      {"a tab is part of a name", "<a\tb>t</a>", "{_text:'',a\tb:[{_name:'a\tb',_text:'t'}]}"},
      {"CDATA is text", "<a><![CDATA[x < y > z]]></a>", "{_text:'',a:[{_name:'a',_text:'x < y > z'}]}"},
      {"either quote ends a value", "<a b=\"it's\" />", "{_text:'',a:[{@b:'it',@s\":true,_name:'a',_text:''}]}"},
      {"an unterminated quote swallows the rest", "<a b=\"xyz <c></c>", "{_text:'',a:[{_name:'a',_text:''}]}"},
      {"text after the last tag is dropped", "<a></a>tail", "{_text:'',a:[{_name:'a',_text:''}]}"},
      {"a closing tag with nothing open fails", "<a></a></b>", "error at offset 10: closing tag with no element open"},
      {"a self-closing end with nothing open fails", "< />",
       "error at offset 2: self-closing end with no element open"},
      {"a tag may not replace an attribute", "<a b=\"1\"><@b></@b></a>",
       "error at offset 12: tag <@b> reuses a key that holds a value"},
      {"a tag may not replace the text", "<a><_text></_text></a>",
       "error at offset 9: tag <_text> reuses a key that holds a value"},
  };
  for (const TreeCase& c : cases) EXPECT_EQ(DumpOf(c.text), c.tree) << c.what;
}

TEST(XMLParser, SkipsDeclarationsCommentsAndDoctypes) {
  std::string plain = "<a x=\"1\">t<b></b></a>";
  EXPECT_EQ(DumpOf("<?xml version=\"1.0\"?><!DOCTYPE a><!-- <b> -->" + plain), DumpOf(plain));
  // A comment does not split the text around it: "t" and "u" join.
  EXPECT_EQ(DumpOf("<a>t<!-- <x></x> -->u</a>"), "{_text:'',a:[{_name:'a',_text:'tu'}]}");
  // An unclosed comment runs to the end of the text. No tag follows it, so the "t" before it is
  // lost as well.
  EXPECT_EQ(DumpOf("<a>t<!-- never closed </a>"), "{_text:'',a:[{_name:'a',_text:''}]}");
}

// Neither parsing nor destroying the tree may use a stack frame per level, or 200000 levels could
// exhaust the stack. Dump is recursive and so is not used here. The tags are never closed, which
// the parser accepts.
TEST(XMLParser, SurvivesDeepNesting) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  Expected<XMLNode> root = XMLParser().Parse(deep);
  ASSERT_TRUE(root.ok());
  EXPECT_NE(root.value().Child("a"), nullptr);
}

TEST(XMLNode, PathLookups) {
  Expected<XMLNode> root =
      XMLParser().Parse("<cricket><team name=\"A\"></team><team name=\"B\"><match>3</match></team></cricket>");
  ASSERT_TRUE(root.ok());
  const XMLNode& r = root.value();
  // A path alternates between a key and an index into the list under that key, and may end in an
  // attribute or "_text".
  EXPECT_EQ(r.GetValue("cricket>0>team>1>@name"), "B");
  EXPECT_EQ(r.GetValue("cricket>0>team>1>match>0>_text"), "3");
  ASSERT_NE(r.GetNodeList("cricket>0>team"), nullptr);
  EXPECT_EQ(r.GetNodeList("cricket>0>team")->size(), 2u);
  // Compares addresses: the lookup returns the node inside the tree, and Child gives the first of
  // its tag.
  EXPECT_EQ(r.GetNode("cricket>0>team>0"), r.Child("cricket")->Child("team"));
  EXPECT_EQ(r.GetNode("cricket>0>team"), nullptr);  // a list, not a node

  Expected<XMLObject> outOfRange = r.GetObject("cricket>0>team>2");
  ASSERT_FALSE(outOfRange.ok());
  // Steps count from 1 while indices count from 0: "2" is the fourth step, and two teams allow
  // just 0 and 1.
  EXPECT_EQ(outOfRange.error().message(), "step 4 \"2\": not an index below 2");
  EXPECT_EQ(r.GetObject("cricket>0>side").error().message(), "step 3 \"side\": no such key");
  // GetValue answers a bad path with nullopt and no reason; GetObject is the one that explains.
  EXPECT_EQ(r.GetValue("cricket>x>team"), std::nullopt);
}

}  // namespace
}  // namespace vc
