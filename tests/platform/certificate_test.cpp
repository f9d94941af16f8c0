/*
 * Makes keys and certificates in memory with OpenSSL, writes them to temporary PEM files and sends
 * one real HTTPS request over loopback to see whether the client accepts what the server presents.
 * Each row of the table pairs a host with the chain the server sends and the authorities the
 * client is given. The fixture starts a fresh server for each row and gathers logged warnings
 * meanwhile, so that a connection that failed for some reason other than its certificate is not
 * mistaken for a refusal.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "base/log.h"
#include "base/strings.h"
#include "platform/http_connection.h"
#include "server/backend.h"
#include "server/http_server.h"

namespace lk {
namespace {

constexpr long kDay = 24 * 3600;

// What a certificate says of itself.
struct Terms {
  std::string common_name;
  std::string alt_names;                          // "DNS:localhost,IP:127.0.0.1", or none
  // The default span began a day ago and ends in 30 days, so a certificate is valid unless a test
  // moves one of its ends.
  long valid_from = -kDay, valid_to = 30 * kDay;  // seconds from now
  bool authority = false;
  std::string extended_usage;  // "clientAuth", or none
};

// A key and a certificate for it, signed by an issuer or by itself.
class Certificate {
 public:
  // The order matters: the subject is set before the issuer name is copied, since a self-signed
  // certificate copies its own, and signing comes last because the signature covers all the other
  // fields.
  Certificate(const Terms& terms, const Certificate* issuer = nullptr)
      : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
    X509* made = certificate_.get();
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(made, 2);
    // Counted up before use, so the first certificate gets 1 and no two made by this process share
    // an issuer and serial number.
    ASN1_INTEGER_set(X509_get_serialNumber(made), ++serial_);
    X509_gmtime_adj(X509_getm_notBefore(made), terms.valid_from);
    X509_gmtime_adj(X509_getm_notAfter(made), terms.valid_to);
    X509_set_pubkey(made, key_.get());
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(terms.common_name.c_str()), -1, -1, 0);
    const X509* signer = issuer ? issuer->certificate_.get() : made;
    X509_set_issuer_name(made, X509_get_subject_name(signer));
    Extend(NID_basic_constraints, terms.authority ? "critical,CA:TRUE" : "critical,CA:FALSE", signer);
    Extend(NID_key_usage,
           terms.authority ? "critical,digitalSignature,keyCertSign,cRLSign" : "critical,digitalSignature", signer);
    Extend(NID_subject_alt_name, terms.alt_names, signer);
    Extend(NID_ext_key_usage, terms.extended_usage, signer);
    // Signed with the issuer's private key, while the certificate carries its own public key. The
    // call returns the signature's length, or 0 on failure.
    EXPECT_GT(X509_sign(made, (issuer ? issuer : this)->key_.get(), EVP_sha256()), 0);
  }

  void WriteCertificate(FILE* file) const { PEM_write_X509(file, certificate_.get()); }
  void WriteKey(FILE* file) const { PEM_write_PrivateKey(file, key_.get(), nullptr, nullptr, 0, nullptr, nullptr); }

 private:
  // An empty value leaves the extension out altogether, which is how a certificate without
  // alternative names or extended usage is made.
  void Extend(int kind, const std::string& value, const X509* signer) {
    if (value.empty()) return;
    X509V3_CTX context;
    X509V3_set_ctx(&context, const_cast<X509*>(signer), certificate_.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &context, kind, value.c_str());
    ASSERT_TRUE(extension) << value;
    // Adds a copy at the end of the list, so the extension made here must still be freed.
    X509_add_ext(certificate_.get(), extension, -1);
    X509_EXTENSION_free(extension);
  }

  static inline long serial_ = 0;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
  std::unique_ptr<X509, decltype(&X509_free)> certificate_;
};

class CertificateTest : public testing::Test {
 protected:
  ~CertificateTest() override {
    // The listener holds a pointer to this fixture, so it is removed before the mutex and the
    // string it uses are destroyed.
    SetLogListener(nullptr);
    for (const std::string& file : {chain_, key_, trusted_}) std::remove(file.c_str());
  }

  // Whether a request reaches the server that sends `chain` (its own certificate first), by `host`, while the game
  // trusts the authorities `trusted`; when not, it must be the certificate that was refused.
  bool Reaches(const std::string& host, const std::vector<const Certificate*>& chain,
               const std::vector<const Certificate*>& trusted) {
    // Both files must be complete before the server and the connection are given their paths. This
    // call also writes the key of the first certificate, the one the server has to prove it owns.
    Write(chain_, chain, true);
    Write(trusted_, trusted, false);
    server::Backend backend{{.populate = false}};
    const server::HttpServer server(backend, "127.0.0.1", 0, chain_, key_);
    const std::string url = "https://" + host + server.Url().substr(server.Url().rfind(':'));
    {
      // The lock ends with this block: were it still held during the request, a warning logged by
      // the client would block on the same mutex.
      const std::lock_guard lock(mutex_);
      warnings_.clear();
    }
    HttpConnection connection(url, trusted_);
    // Any answer counts as reached, whatever the backend says of the operation, because only the
    // connection is under test.
    const bool reached = connection.Post(R"({"operation":"none"})").has_value();
    const std::lock_guard lock(mutex_);
    EXPECT_TRUE(reached || Contains(warnings_, "the certificate is not trusted")) << warnings_;
    return reached;
  }

  void SetUp() override {
    SetLogListener([this](LogLevel level, std::string_view line) {
      const std::lock_guard lock(mutex_);
      if (level == LogLevel::Warning) warnings_ += std::string(line) + "\n";
    });
  }

 private:
  // With the key, the list must not be empty, as its first entry supplies it. Certificates are
  // written in the order given.
  void Write(const std::string& path, const std::vector<const Certificate*>& certificates, bool with_key) {
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(file) << path;
    for (const Certificate* certificate : certificates) certificate->WriteCertificate(file);
    std::fclose(file);
    if (!with_key) return;
    file = std::fopen(key_.c_str(), "w");
    ASSERT_TRUE(file) << key_;
    certificates.front()->WriteKey(file);
    std::fclose(file);
  }

  // The process id keeps test processes running side by side from overwriting each other's files.
  // Declared ahead of the paths below, which are built from it.
  const std::string stem_ = testing::TempDir() + "certificate_test_" + std::to_string(getpid());
  const std::string chain_ = stem_ + "_chain.pem", key_ = stem_ + "_key.pem", trusted_ = stem_ + "_trusted.pem";
  std::mutex mutex_;
  std::string warnings_;
};

TEST_F(CertificateTest, TrustsOnlyACertificateThatAnAuthorityIssuedForTheHostAndForAServer) {
  const Certificate authority({.common_name = "Authority", .authority = true});
  const Certificate stranger({.common_name = "Stranger", .authority = true});
  // Held by pointer in the test's scope, so the raw pointers in the table stay valid until the
  // last row has run.
  const auto issued = [&](Terms terms, const Certificate& by) { return std::make_unique<Certificate>(terms, &by); };
  const Terms named{.common_name = "localhost", .alt_names = "DNS:localhost,IP:127.0.0.1"};
  const auto good = issued(named, authority);
  // No authority, yet it signs the next.
  const auto intermediate = issued({.common_name = "Intermediate", .alt_names = named.alt_names}, authority);
  const auto below_intermediate = issued(named, *intermediate);

  // Each variant differs from the accepted certificate only in what its change touches, so a
  // refusal can be put down to that.
  const auto with = [&](auto change) {
    Terms terms = named;
    change(terms);
    return issued(terms, authority);
  };
  const auto only_common_name = with([](Terms& terms) { terms.alt_names.clear(); });
  const auto only_common_address = with([](Terms& terms) {
    terms.common_name = "127.0.0.1";
    terms.alt_names.clear();
  });
  const auto expired = with([](Terms& terms) {
    // Both ends move, giving a span from 30 days ago to yesterday; the default start would have
    // coincided with the end.
    terms.valid_from = -30 * kDay;
    terms.valid_to = -kDay;
  });
  const auto not_yet = with([](Terms& terms) { terms.valid_from = kDay; });
  // Serves two rows, since neither its name nor its address matches the host asked for.
  const auto other_host = with([](Terms& terms) { terms.alt_names = "DNS:other.example,IP:127.0.0.2"; });
  const auto for_clients = with([](Terms& terms) { terms.extended_usage = "clientAuth"; });
  // The stranger's own certificate is sent along in the chain, showing that an authority supplied
  // by the server does not count unless the client was given it.
  const auto unknown = issued(named, stranger);
  // As one is usually made, an authority of its own.
  const Certificate self_signed({.common_name = "localhost", .alt_names = named.alt_names, .authority = true});

  // The self-signed certificate appears in two rows that differ only in the trusted list, so that
  // list alone decides the outcome.
  const struct {
    const char* what;
    std::string host;
    std::vector<const Certificate*> chain, trusted;
    bool reached;
  } cases[] = {
      {"named by host", "localhost", {good.get()}, {&authority}, true},
      {"named by address", "127.0.0.1", {good.get()}, {&authority}, true},
      {"self-signed and trusted", "localhost", {&self_signed}, {&self_signed}, true},
      {"host in the common name alone", "localhost", {only_common_name.get()}, {&authority}, false},
      {"address in the common name alone", "127.0.0.1", {only_common_address.get()}, {&authority}, false},
      {"expired", "localhost", {expired.get()}, {&authority}, false},
      {"not yet valid", "localhost", {not_yet.get()}, {&authority}, false},
      {"another host", "localhost", {other_host.get()}, {&authority}, false},
      {"another address", "127.0.0.1", {other_host.get()}, {&authority}, false},
      {"unknown authority", "localhost", {unknown.get(), &stranger}, {&authority}, false},
      {"issued by a certificate that is no authority",
       "localhost",
       {below_intermediate.get(), intermediate.get()},
       {&authority},
       false},
      {"for clients only", "localhost", {for_clients.get()}, {&authority}, false},
      {"self-signed", "localhost", {&self_signed}, {&authority}, false},
  };
  for (const auto& [what, host, chain, trusted, reached] : cases) {
    EXPECT_EQ(Reaches(host, chain, trusted), reached) << what;
  }
}

}  // namespace
}  // namespace lk
