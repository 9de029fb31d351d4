/*
 * Creates the records, files and images that web publication tests start from, and reads back what
 * a publication wrote, as sorted file names or as the text of HTML nodes. The helpers that create
 * a record return its number, or 0 on failure. The fixture opens a new base, makes it the current
 * file for the length of a test and then puts the former one back. Its scripted answers record the
 * messages shown, which Textes() returns in order.
 */
#include "PublicationDeTest.h"

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "framework/FIO.h"
#include "framework/PagesDeCode.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "publish/web/WinHTML.h"
#include "store/NetBases.h"

namespace zem::tests {

QImage PageDessinee(unsigned couleur, int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(couleur);
  return image;
}

std::uint32_t ClasseDeTest(const char* nom) {
  return WinClasse::CreerClasse(nom) ? WinClasse::Unite().NumeroCourant() : 0;
}

std::uint32_t SalleDeTest(const char* nom) {
  return WinSalle::CreerSalle(nom) ? WinSalle::Unite().NumeroCourant() : 0;
}

std::uint32_t ProfesseurDeTest(const char* nom, const char* prenom, const char* civilite) {
  if (!WinProfesseur::CreerProfesseur(nom, prenom)) return 0;
  const std::uint32_t numero = WinProfesseur::Unite().NumeroCourant();
  if (*civilite) {
    // An existing title is reused and a missing one created; either way it is then the current
    // one, whose number is read next. An empty title skips this block.
    if (!WinCivilite::AllerALaCiviliteDeLibelle(civilite) && !WinCivilite::CreerCivilite(civilite))
      return 0;
    const std::uint32_t c = WinCivilite::Unite().NumeroCourant();
    // The change applies to the current teacher, so the new one is made current again first.
    if (!WinProfesseur::Unite().AllerA(numero) ||
        !WinProfesseur::ModifierCiviliteProfesseurCourant(c))
      return 0;
  }
  return numero;
}

std::uint32_t ElevePublie(const char* nom, const char* prenom) {
  TEleve& e = *WinEleve::Unite().Tampon();
  // The shared record buffer is reset first, so that fields of an earlier student do not pass into
  // this one.
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = prenom;
  return WinEleve::InsererEleveCourant() ? WinEleve::Unite().NumeroCourant() : 0;
}

// Creates the missing folders and an empty file; an existing file is emptied. A folder error is
// not reported itself but shows as a failed opening, hence false.
bool Toucher(const std::string& fichier) {
  std::error_code e;
  const std::filesystem::path chemin = FIO::VersChemin(fichier);
  std::filesystem::create_directories(chemin.parent_path(), e);
  std::ofstream f(chemin);
  return static_cast<bool>(f);
}

std::vector<std::string> Fichiers(const std::string& dossier) {
  std::vector<std::string> r;
  std::error_code e;
  // With the error code a missing folder gives an empty list instead of an exception.
  for (std::filesystem::directory_iterator i(FIO::VersChemin(dossier), e), fin;
       !e && i != fin; i.increment(e))
    r.push_back(FIO::DepuisChemin(i->path().filename()));
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<std::string> FichiersDExtension(const std::string& dossier,
                                            const std::string& extension) {
  std::vector<std::string> r;
  // The name must be longer than the extension: with ".htm", "a.htm" is kept and a file named just
  // ".htm" is not. Case counts.
  for (const std::string& f : Fichiers(dossier))
    if (f.size() > extension.size() && f.compare(f.size() - extension.size(), extension.size(),
                                                 extension) == 0)
      r.push_back(f);
  return r;
}

// Returns the text of each node the XPath finds, or nothing if the file cannot be read. libxml2
// gives UTF-8, converted back to the ANSI code page.
std::vector<std::string> ValeursHtml(const std::string& fichier, const char* xpath) {
  std::vector<std::string> r;
  htmlDocPtr doc = htmlReadFile(fichier.c_str(), "windows-1252",
                                HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  if (!doc) return r;
  xmlXPathContextPtr c = xmlXPathNewContext(doc);
  xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath), c);
  if (o && o->nodesetval)
    for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
      xmlChar* t = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
      r.push_back(PagesDeCode::Utf8VersAnsi(t ? reinterpret_cast<const char*>(t) : ""));
      xmlFree(t);
    }
  // The result points to nodes of the document, so the document is freed last.
  xmlXPathFreeObject(o);
  xmlXPathFreeContext(c);
  xmlFreeDoc(doc);
  return r;
}

void SurPublication::SetUp() {
  bases_.Nouvelle();
  fichierAvant_ = NetBases::FichierCourant;
  NetBases::FichierCourant = Base();
  std::filesystem::create_directories(dossier_.fichier("Ecole"));
  reponses_.ReponseParDefaut(1);
  // The Christmas holidays (weeks 17 and 18) are no open weeks.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Weeks 1 to 52 less these two leave 50 open.
  infos.SemainesAnnee.Exclure(17);
  infos.SemainesAnnee.Exclure(18);
}

void SurPublication::TearDown() {
  NetBases::FichierCourant = fichierAvant_;
  WinHTML::DetruireImagesPublication();
}

TDateTime SurPublication::Jour(int annee, int mois, int jour) {
  return EncodeDate(annee, mois, jour);
}

std::vector<std::string> SurPublication::Textes() const {
  std::vector<std::string> t;
  for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
  return t;
}

}  // namespace zem::tests
