/*
 * Builds a self-signed authority with OpenSSL, signs a server certificate with its key, and keeps
 * both certificates and the server key as PEM text. The authority's private key lives only as long
 * as the constructor, so nothing more can be signed by it afterwards. A failed check() throws, and
 * the unique_ptr owners free what was made so far.
 */
#include "TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test authority: ") + what);
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    check(key != nullptr, "key");
    return key;
}

// The context names issuer and subject because some values are computed from them: "hash" is taken
// from the subject's public key, which must therefore be set first.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    // The certificate stores its own copy, so this one is still ours to free; -1 appends it after
    // the existing extensions.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A null issuer makes a self-signed authority, and `names` then goes unused; otherwise issuer and
// issuerKey must belong together.
Certificate makeCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer,
                            EVP_PKEY* issuerKey, const std::string& names = {}) {
    Certificate certificate(X509_new(), &X509_free);
    check(certificate != nullptr, "certificate");
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Valid from one hour before now to 24 hours after, which tolerates a slightly late clock.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : certificate.get();
    // Needs the subject name filled in above, since an authority copies its own as issuer.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    if (!issuer) {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(certificate.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate.get(), signer, NID_subject_alt_name, names.c_str());
        addExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers every field; it returns the signature's
    // size, or 0 on failure.
    check(X509_sign(certificate.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return certificate;
}

template <typename Write> std::string pem(Write write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    check(bio && write(bio.get()) == 1, "pem");
    char* data = nullptr;
    // `data` points into the BIO's own memory, so the text is copied before the BIO is freed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

TestAuthority::TestAuthority(const std::string& serverNames) {
    Key authorityKey = makeKey();
    Certificate authority =
        makeCertificate(authorityKey.get(), "Gorvix test authority", 1, nullptr, nullptr);
    Key serverKey = makeKey();
    Certificate server = makeCertificate(serverKey.get(), "Gorvix test server", 2, authority.get(),
                                         authorityKey.get(), serverNames);
    m_authorityPem = pem([&](BIO* b) { return PEM_write_bio_X509(b, authority.get()); });
    m_serverCertificatePem = pem([&](BIO* b) { return PEM_write_bio_X509(b, server.get()); });
    m_serverKeyPem = pem([&](BIO* b) {
        // No cipher and no passphrase: the key is written unencrypted.
        return PEM_write_bio_PrivateKey(b, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

void TestAuthority::writeAuthority(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << m_authorityPem;
    // Also catches a file that could not be opened, as the stream stays failed.
    check(static_cast<bool>(out), "write");
}

} // namespace testsupport
