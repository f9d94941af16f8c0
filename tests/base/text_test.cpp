#include <gtest/gtest.h>

#include "base/color.h"
#include "base/format.h"
#include "base/http_head.h"
#include "base/page_address.h"
#include "base/utf8.h"

namespace lk {
namespace {

TEST(Format, StylesNumbersAndSpans) {
  const struct {
    FormatArg value;
    const char *style, *expected;
  } cases[] = {{0, "#,###0.#", "0"},
               {1234567, "#,###0.#", "1,234,567"},
               {999.96, "#,###0.#", "1,000"},
               {-1234.25f, "#,###0.#", "-1,234.3"},
               {-0.04, "0.#", "0"},
               {100, "#,##0", "100"},
               {7, "D2", "07"},
               {7, "00", "07"},
               {0.5f, "f4", "0.5000"},
               {1234.5, "N0", "1,235"},
               {0.1f, "", "0.1"},
               {3000000.f, "", "3000000"},
               {TimeSpan{3725.9}, "", "01:02:05"},
               {TimeSpan{90000}, "", "1.01:00:00"},
               {TimeSpan{3725}, R"(h'h 'mm\:ss)", "1h 02:05"}};
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.style), c.expected) << c.style;
}

TEST(Format, NeverScansArgumentsAndSurvivesBadPatterns) {
  EXPECT_EQ(Format("{1} {0:D2} {{0}}", 5, "{0}", "unused"), "{0} 05 {0}");
  EXPECT_EQ(Format("{2} {x} {-1} {0", 1), "{2} {x} {-1} {0");
}

TEST(Utf8, CountsAndClassifiesCharacters) {
  EXPECT_EQ(Utf8::Length("a한😀"), 3u);
  EXPECT_EQ(Utf8::Length16("a한😀"), 4u);
  EXPECT_EQ(Utf8::DropLast("勇者さま#123", 4), "勇者さま");
  EXPECT_EQ(Utf8::DropLast("abc", 4), "");
  EXPECT_EQ(Utf8::Decode("a\xFF"
                         "b\xE4\xB8"),
            U"a\uFFFDb\uFFFD");
  EXPECT_TRUE(Utf8::HasOnlyLettersDigitsAndSpaces("Zoë 한글　勇者ー٣9"));
  for (const char* bad : {"a_b", "a😀", "、", "\xFF"}) EXPECT_FALSE(Utf8::HasOnlyLettersDigitsAndSpaces(bad)) << bad;
}

TEST(PageAddress, OpensOnlyThePageItShows) {
  const std::string path(kMostPageAddressCharacters - std::string("https://a.example/").size(), 'p');
  const struct {
    std::string address;
    bool taken;
  } cases[] = {
      {"https://world.example/privacy", true},
      {"HTTP://world.example", true},
      {"https://world.example:8443/a?b=c#d", true},
      {"https://127.0.0.1/privacy", true},
      {"https://[2001:db8::1]:443/", true},
      {"https://bücher.example/datenschutz", true},
      {"https://world.example/@me", true},
      {"https://a.example/" + path, true},
      {"https://a.example/" + path + "p", false},
      {"https://a.example/" + std::string(2 << 20, 'p'), false},
      {"https://good.example@evil.example/", false},
      {"https://good.example:443@evil.example/", false},
      {"https://good.example\\@evil.example/", false},
      {"https://world.example/\u202Egpj.exe", false},
      {"https://world.example/\u2066", false},
      {"https://world.example/\x01", false},
      {"https://world.example/\x1b[2J", false},
      {"https://world.example/\u0085", false},
      {"https://world.example/a b", false},
      {"https://world.example/\xff", false},
      {"https://", false},
      {"https:///privacy", false},
      {"https://:443/", false},
      {"https://world.example:99999/", false},
      {"https://world.example:/", false},
      {"https:world.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@world.example", false},
      {"", false},
  };
  for (const auto& [address, taken] : cases) EXPECT_EQ(IsPageAddress(address), taken) << address.substr(0, 80);
}

TEST(Color, ReadsHtmlForms) {
  EXPECT_EQ(Color::FromHtml("#f00"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Color::FromHtml("#00FF0033"), (Color{0, 1, 0, 0.2f}));
  EXPECT_EQ(Color::FromHtml("White"), kWhite);
  for (const char* bad : {"", "#12345", "#ggg", "#-1-1-1", "fff"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(HttpLines, FindsAControlCharacterWhereverItFalls) {
  // Text, tabs and bytes past ASCII pass over, eight at a time or one by one; a control character anywhere is found.
  const std::string text = "Name: a\tb\xc3\xa9 \xff~ and a value of some length";
  for (const char control : {'\0', '\x01', '\x0b', '\r', '\x1f', '\x7f', '\n'}) {
    for (size_t at = 0; at <= text.size(); ++at) {
      HttpLines lines(1024);
      EXPECT_EQ(lines.Next(std::string(text).insert(at, 1, control) + "\r\n").found, HttpLines::Found::kMalformed)
          << int(control) << " at " << at;
    }
  }
  HttpLines lines(1024);
  const std::string bytes = text + "\r\nNext";
  const auto [found, line] = lines.Next(bytes);
  EXPECT_EQ(found, HttpLines::Found::kLine);
  EXPECT_EQ(line, text);
  EXPECT_EQ(lines.end(), text.size() + 2);
}

}  // namespace
}  // namespace lk
