// A national staff-and-services file, whatever its bytes, through the
// reader of the exchanges with small record kinds: never a crash or a hang;
// a file refused for its root reads no record; a file read links every
// nested record to a record its parent's table holds; every table passes
// its check; and the same file read again gives the same records.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Environnement.h"
#include "exchange/objectmodel/ListeModules.h"
#include "exchange/stsweb/KindsEssai.h"
#include "exchange/stsweb/ListeModules.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/Traduction.h"

namespace {

using namespace zem;

std::vector<Modules::TModule> ModulesLecteur() {
  std::vector<Modules::TModule> modules = ModulesModeleObjet();
  for (const auto& m : ModulesSTSWeb()) modules.push_back(m);
  return modules;
}

// The tables a nested kind's records may hang from.
const std::map<int, std::vector<int>> Parents = {
    {3, {1}}, {14, {13}}, {25, {13}}, {17, {15, 16}}, {18, {15, 16}}, {19, {16}}, {22, {17}},
};

struct TLecture {
  PErreurStatut Statut;
  std::map<int, std::vector<std::string>> Lignes;
};

TLecture Lire(const std::string& fichier) {
  TImportExport ie;
  ie.Mode = 1;
  ie.OuvrirTables();
  TLecture lecture;
  {
    TXMLReader lecteur(ie, nullptr, 0, nullptr);
    lecteur.VerifierRacine = [&ie](const std::string& r) { return ie.RefusRacine(r); };
    lecture.Statut = lecteur.Lire(fichier);
  }
  for (const auto& t : ie.Tables) {
    lecture.Lignes[t->NumeroTable] = tests::Lignes(ie, t->NumeroTable);
    std::unique_ptr<TErreur> erreurs;
    t->Verifier(false, erreurs);
    if (erreurs) fuzz::Echouer("every table read passes its check", erreurs->Message);
  }
  if (lecture.Statut) return lecture;
  for (const auto& [numero, parents] : Parents) {
    std::size_t plus = 0;
    for (int p : parents) plus = std::max(plus, lecture.Lignes[p].size());
    for (const auto& t : ie.Tables) {
      if (t->NumeroTable != numero) continue;
      for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t->NombreArticles); ++n) {
        TArticle* a = t->Article(n);
        const std::uint32_t lien = a ? a->LireCardinal(6) : 0;
        if (lien == 0 || lien > plus)
          fuzz::Echouer("a nested record hangs from a record its parent's table holds",
                        std::to_string(numero) + " -> " + std::to_string(lien));
      }
    }
  }
  return lecture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree(ModulesLecteur());
  const tests::TKindsEssai kinds;
  const std::string fichier = fuzz::EcrireFichier("STS.xml", donnees, taille);
  const TLecture premiere = Lire(fichier);
  if (premiere.Statut &&
      premiere.Statut->Message == Traduction::Traduire("XMLReaderMauvaisFichier"))
    for (const auto& [numero, lignes] : premiere.Lignes)
      if (!lignes.empty()) fuzz::Echouer("a file refused for its root reads no record");
  const TLecture seconde = Lire(fichier);
  if (seconde.Lignes != premiere.Lignes || (seconde.Statut ? seconde.Statut->Message : "") !=
                                               (premiere.Statut ? premiere.Statut->Message : ""))
    fuzz::Echouer("the same file read again gives the same records");
  return 0;
}
