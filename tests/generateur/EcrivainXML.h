#pragma once
// The writer of the national applications' XML files that the generator
// hands to the school (STS-Web, the students database's exports): libxml2's
// writer, fed the program's Windows-1252 text as UTF-8, writing the document
// in the code page it declares.

#include <libxml/xmlwriter.h>

#include <memory>
#include <string>

#include "framework/FIO.h"
#include "framework/PagesDeCode.h"

namespace zem::generateur {

// libxml2's writer, fed the program's Windows-1252 text as UTF-8; it
// writes the document in the code page the file declares. The first
// refusal is kept and ends the writing.
class TEcrivainXML {
 public:
  explicit TEcrivainXML(const std::string& fichier, const char* codage = "ISO-8859-15")
      : w_(xmlNewTextWriterFilename(FIO::VersChemin(fichier).c_str(), 0), xmlFreeTextWriter) {
    if (!w_) {
      erreur_ = "the file " + fichier + " cannot be made";
      return;
    }
    xmlTextWriterSetIndent(w_.get(), 1);
    Verifier(xmlTextWriterStartDocument(w_.get(), "1.0", codage, nullptr), "the declaration");
  }
  void Ouvrir(const char* nom) {
    if (Ok()) Verifier(xmlTextWriterStartElement(w_.get(), X(nom)), nom);
  }
  void Fermer() {
    if (Ok()) Verifier(xmlTextWriterEndElement(w_.get()), "an element's end");
  }
  void Attribut(const char* nom, const std::string& texte) {
    if (Ok()) Verifier(xmlTextWriterWriteAttribute(w_.get(), X(nom), X(Utf8(texte))), nom);
  }
  // A field as a child element; an empty text is no field.
  void Champ(const char* nom, const std::string& texte) {
    if (Ok() && !texte.empty())
      Verifier(xmlTextWriterWriteElement(w_.get(), X(nom), X(Utf8(texte))), nom);
  }
  bool Terminer() {
    if (Ok()) Verifier(xmlTextWriterEndDocument(w_.get()), "the document's end");
    w_.reset();
    return Ok();
  }
  bool Ok() const { return erreur_.empty(); }
  const std::string& Erreur() const { return erreur_; }

 private:
  static const xmlChar* X(const char* texte) { return reinterpret_cast<const xmlChar*>(texte); }
  const xmlChar* X(const std::string& texte) {
    tampon_ = texte;
    return reinterpret_cast<const xmlChar*>(tampon_.c_str());
  }
  static std::string Utf8(const std::string& ansi) { return PagesDeCode::AnsiVersUtf8(ansi); }
  void Verifier(int resultat, const char* quoi) {
    if (resultat < 0) erreur_ = std::string("libxml2 refused ") + quoi;
  }

  std::unique_ptr<xmlTextWriter, void (*)(xmlTextWriterPtr)> w_;
  std::string tampon_;
  std::string erreur_;
};

// A list of records: <LISTE><ARTICLE .../>...</LISTE>.
struct TListe {
  TEcrivainXML& w;
  TListe(TEcrivainXML& e, const char* nom) : w(e) { w.Ouvrir(nom); }
  ~TListe() { w.Fermer(); }
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;
};

// A number written on `largeur` digits, zeros ahead.
inline std::string Chiffres(std::uint32_t valeur, std::size_t largeur) {
  std::string t = std::to_string(valeur);
  return std::string(t.size() < largeur ? largeur - t.size() : 0, '0') + t;
}

}  // namespace zem::generateur
