/*
 * Constructing the struct generates a P-256 key, builds and signs an X.509 certificate around it,
 * and writes both into the given folder. The two paths are all that remains afterwards; the
 * OpenSSL objects are freed when the constructor ends. Nothing here deletes the files, so the
 * folder's owner cleans them up.
 */
#pragma once
// A self-signed certificate for 127.0.0.1, made at run time (no key is kept in the repository), written as
// PEM files for a local https server and for the client's trust list.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace kwbtest {

struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;

    explicit TestCertificate(const std::filesystem::path& folder)
        : cert(folder / "cert.pem"), key(folder / "key.pem") {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> x(X509_new(), X509_free);
        if (!pkey || !x) throw std::runtime_error("cannot make a test certificate");
        // The field counts from zero, so 2 means version 3, the version that allows the extensions
        // added below.
        X509_set_version(x.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x.get()), 1);
        // Starting an hour in the past tolerates a small clock difference; the end is a day from
        // now.
        X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x.get()), 3600L * 24);
        X509_set_pubkey(x.get(), pkey.get());
        X509_NAME* name = X509_get_subject_name(x.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject makes it self-signed. `name` belongs to the certificate and is
        // not freed here.
        X509_set_issuer_name(x.get(), name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x.get(), x.get(), nullptr, nullptr, 0);
        for (const char* ext : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
            const char* eq = std::strchr(ext, '=');
            std::string nm(ext, eq);
            X509_EXTENSION* e = X509V3_EXT_nconf(nullptr, &ctx, nm.c_str(), eq + 1);
            if (e) {
                // X509_add_ext stores a copy, so the extension is still freed here.
                X509_add_ext(x.get(), e, -1);
                X509_EXTENSION_free(e);
            }
        }
        // The signature covers the fields and extensions, so signing comes after all of them are
        // set.
        X509_sign(x.get(), pkey.get(), EVP_sha256());
        FILE* f = std::fopen(cert.c_str(), "wb");
        PEM_write_X509(f, x.get());
        std::fclose(f);
        f = std::fopen(key.c_str(), "wb");
        PEM_write_PrivateKey(f, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
    }
};

} // namespace kwbtest
