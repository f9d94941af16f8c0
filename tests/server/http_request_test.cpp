#include "server/http_request.h"

#include <gtest/gtest.h>

#include "server/backend.h"

namespace lk::server {
namespace {

using Verdict = HttpRequest::Verdict;

std::string Post(std::string_view body, std::string_view headers = "") {
  return "POST /api HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         std::string(headers) + "\r\n" + std::string(body);
}

TEST(HttpRequestTest, TakesARequestInPiecesOfAnySize) {
  const std::string whole = Post(R"({"operation":"login"})");
  for (const size_t piece : {size_t{1}, size_t{7}, whole.size()}) {
    HttpRequest request;
    Verdict verdict = Verdict::kIncomplete;
    for (size_t at = 0; at < whole.size(); at += piece) {
      EXPECT_EQ(verdict, Verdict::kIncomplete);
      verdict = request.Add(std::string_view(whole).substr(at, piece));
    }
    EXPECT_EQ(verdict, Verdict::kComplete) << piece;
    EXPECT_EQ(request.body(), R"({"operation":"login"})");
  }
}

TEST(HttpRequestTest, RefusesWhatItCannotBound) {
  const struct {
    std::string text;
    int status;
  } cases[] = {
      {"GET /api HTTP/1.1\r\n\r\n", 404},
      {Post("{}").replace(0, 9, "POST /other"), 404},
      {"POST /api HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
      {"POST /api HTTP/1.1\r\nHost: a\r\n\r\n", 411},
      {Post("{}", "Content-Encoding: gzip\r\n"), 411},
      {Post("{}", "Content-Length: 3\r\n"), 400},
      {"POST /api HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"POST /api HTTP/1.1\r\nContent-Length: 1e3\r\n\r\n", 400},
      {"POST /api HTTP/1.1\r\n folded: line\r\n\r\n", 400},
      {"POST /api\r\n\r\n", 400},
      {"POST /api HTTP/2.0\r\n\r\n", 505},
      // Judged at the end of the line, before the rest of the header.
      {"POST /api\r\n", 400},
      {"GET /api\r\n", 400},
      {"POST /api HTTP/1.1\n", 400},
      {"POST /api HTTP/1.1\r\nHost: a\n", 400},
      {"\n", 400},
      {"POST /api HTTP/1.1\rHost: a\r\n", 400},
      {"POST /api HTTP/1.1\r\nHost: a\rb\r\n", 400},
      {"POST /api HTTP/1.1\r\nHost: a\r\r\n", 400},
      {"\r\r\n", 400},
      {"POST /other HTTP/1.1\r\n", 404},
      // Blanks are spaces and tabs alone, and a head holds no other control character.
      {Post("{}", "Content-Length:\v2\r\n"), 400},
      {"POST /api HTTP/1.1\r\nHost: a\r\nContent-Length: 2\f\r\n\r\n{}", 400},
      {Post("{}", std::string("Note: a\0b\r\n", 11)), 400},
      {Post("{}", "Note: a\x01\r\n"), 400},
      {Post("{}", "Note: a\x7f\r\n"), 400},
      {"POST /api HTTP/1.1\r\nHost: a\x1b", 400},
      {"POST /api\x01 HTTP/1.1\r\n", 400},
      {"POST /api\t HTTP/1.1\r\n", 400},
      {Post("{}", "Content-Length : 2\r\n"), 400},
      // HTTP/1.1 names exactly one host; HTTP/1.0 may name none, but not two.
      {"POST /api HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 400},
      {Post("{}", "Host: b\r\n"), 400},
      {Post("{}", "host: a\r\n").replace(10, 8, "HTTP/1.0"), 400},
      {"POST /api HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(Backend::kMaxRequestBytes + 1) + "\r\n\r\n",
       413},
  };
  for (const auto& [text, status] : cases) {
    HttpRequest request;
    EXPECT_EQ(request.Add(text), Verdict::kRefused) << text;
    EXPECT_EQ(request.status(), status) << text;
  }
}

TEST(HttpRequestTest, TakesWhatHttpAllowsInAHeader) {
  // HTTP/1.0 may name no host; blanks are spaces or tabs; a value may hold tabs and bytes past ASCII.
  const std::string texts[] = {
      "POST /api HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}",
      "POST /api HTTP/1.1\r\nHost:\ta\t\r\nContent-Length:\t 2 \t\r\n\r\n{}",
      Post("{}", "User-Agent: caf\xc3\xa9\t(\xff)\r\nContent-Length: 2\r\n"),
  };
  for (const std::string& text : texts) {
    HttpRequest request;
    EXPECT_EQ(request.Add(text), Verdict::kComplete) << text;
    EXPECT_EQ(request.body(), "{}") << text;
  }
}

TEST(HttpRequestTest, AllowsAFewBlankLinesBeforeARequestAndCountsThemInTheHeader) {
  std::string few;
  for (int i = 0; i < HttpRequest::kMostBlankLines; ++i) few += "\r\n";
  HttpRequest request;
  EXPECT_EQ(request.Add(few + Post("{}")), Verdict::kComplete);
  EXPECT_EQ(request.body(), "{}");
  EXPECT_EQ(request.Next(), Verdict::kIncomplete);
  EXPECT_EQ(request.Add(few + "\r\n"), Verdict::kTooLong);

  // A flood of them is cut off as soon as it passes the few, however it is split.
  HttpRequest flood;
  int lines = 0;
  while (lines < 1000 && flood.Add("\r") == Verdict::kIncomplete && flood.Add("\n") == Verdict::kIncomplete) ++lines;
  EXPECT_EQ(lines, HttpRequest::kMostBlankLines);
  EXPECT_EQ(flood.Add("\r\n"), Verdict::kTooLong);

  // A header just within the limit passes it with blank lines in front.
  const std::string stem = Post("{}", "Pad: ");
  const std::string longest =
      Post("{}", "Pad: " + std::string(HttpRequest::kMaxHeaderBytes - stem.size(), 'a') + "\r\n");
  ASSERT_EQ(longest.size() - 2, HttpRequest::kMaxHeaderBytes);
  HttpRequest within, beyond;
  EXPECT_EQ(within.Add(longest), Verdict::kComplete);
  EXPECT_EQ(beyond.Add("\r\n" + longest), Verdict::kTooLong);
}

TEST(HttpRequestTest, HangsUpOnAnEndlessHeader) {
  HttpRequest header;
  EXPECT_EQ(header.Add("POST /api HTTP/1.1\r\nLong: " + std::string(HttpRequest::kMaxHeaderBytes, 'a')),
            Verdict::kTooLong);
  EXPECT_EQ(header.Add("\r\n\r\n"), Verdict::kTooLong);
}

TEST(HttpRequestTest, TakesRequestsOneAfterAnother) {
  // The second arrives with the first, and the third in two pieces; a blank line between them is allowed.
  const std::string bytes = Post(R"({"n":1})") + Post(R"({"n":2})") + "\r\n" + Post(R"({"n":3})");
  const size_t third = bytes.size() - 5;
  HttpRequest request;
  EXPECT_EQ(request.Add(std::string_view(bytes).substr(0, third)), Verdict::kComplete);
  EXPECT_EQ(request.body(), R"({"n":1})");
  EXPECT_EQ(request.Next(), Verdict::kComplete);
  EXPECT_EQ(request.body(), R"({"n":2})");
  EXPECT_EQ(request.Next(), Verdict::kIncomplete);
  EXPECT_EQ(request.Add(std::string_view(bytes).substr(third)), Verdict::kComplete);
  EXPECT_EQ(request.body(), R"({"n":3})");
  EXPECT_EQ(request.Next(), Verdict::kIncomplete);
  // A malformed request after good ones is refused as the first would be.
  EXPECT_EQ(request.Add("POST /api HTTP/1.1\n"), Verdict::kRefused);
  EXPECT_EQ(request.status(), 400);
}

TEST(HttpRequestTest, KnowsWhetherTheClientKeepsTheConnection) {
  const struct {
    std::string text;
    bool keep_alive;
  } cases[] = {
      {Post("{}"), true},
      {Post("{}", "Connection: close\r\n"), false},
      {Post("{}", "Connection: Upgrade, Close\r\n"), false},
      {Post("{}").replace(10, 8, "HTTP/1.0"), false},
      {Post("{}", "Connection: keep-alive\r\n").replace(10, 8, "HTTP/1.0"), true},
      // "close" wins over "keep-alive", in one header or in two, in either order.
      {Post("{}", "Connection: close, keep-alive\r\n"), false},
      {Post("{}", "Connection: close\r\nConnection: keep-alive\r\n").replace(10, 8, "HTTP/1.0"), false},
  };
  for (const auto& [text, keep_alive] : cases) {
    HttpRequest request;
    ASSERT_EQ(request.Add(text), Verdict::kComplete) << text;
    EXPECT_EQ(request.keep_alive(), keep_alive) << text;
  }
}

TEST(HttpRequestTest, AnswersSayWhetherTheConnectionStays) {
  EXPECT_EQ(HttpResponse(200, "{}", true),
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\n"
            "{}");
  EXPECT_EQ(HttpResponse(411), "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

}  // namespace
}  // namespace lk::server
