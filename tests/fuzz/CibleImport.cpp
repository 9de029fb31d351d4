// A text file (or the clipboard's text) brought in through the import
// wizard, as a user does it, on a new base, whatever its bytes: never a
// crash, a hang or a huge allocation; the wizard's preview changes nothing
// of the base; an import given up part way leaves the base as it was (its
// records, its tables' counters, its modified state); after an import every
// table passes its check; and the base saved and read again holds the
// records it was saved with.
//
// The first four bytes choose how the wizard runs (the rest is the file):
//   0: the kind of data (its position in the wizard's list, modulo 8);
//      bit 3 the clipboard as the source, bit 4 the first line skipped,
//      bit 5 "Tout visualiser";
//   1: the field separator (tab, space, ";", or byte 2 itself);
//   2: that separator;
//   3: the cell after which the import is given up (0: never).

#include <QCheckBox>
#include <QComboBox>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Environnement.h"
#include "exchange/text/FicImpor.h"
#include "exchange/text/ListeModules.h"
#include "exchange/text/ListeModulesEcrans.h"
#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinImportExport.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ListeModulesEcrans.h"
#include "framework/controles/ListeModules.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/ListeModulesEcrans.h"
#include "ui/store/ListeModulesEcrans.h"

namespace {

using namespace zem;

// Every record of every table as bytes, each table's counters, and whether
// the base is marked modified.
struct TPhoto {
  std::map<std::string, std::vector<std::vector<std::uint8_t>>> Articles;
  std::map<std::string, std::vector<std::uint32_t>> Compteurs;
  bool Modifiee = false;
  bool operator==(const TPhoto&) const = default;
};

TPhoto Photographier() {
  TPhoto p;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (!u->Handle()) continue;
    auto& articles = p.Articles[u->Nom()];
    if (!u->Brute()) {
      TGardePosition garde(*u);
      u->Parcourir(0, [&] {
        const auto* a = static_cast<const std::uint8_t*>(u->Handle());
        articles.emplace_back(a, a + u->Description().TailleArticle);
        return false;
      });
    }
    auto& compteurs = p.Compteurs[u->Nom()];
    compteurs.push_back(u->DernierIdent());
    for (std::size_t n = 1; n <= u->Description().CompteursSupplementaires; ++n)
      compteurs.push_back(u->Compteur(n));
  }
  p.Modifiee = MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante);
  return p;
}

// A table whose records differ between two photos (its name), or an empty
// text.
std::string Ecart(const TPhoto& avant, const TPhoto& apres) {
  for (const auto& [nom, articles] : avant.Articles) {
    const auto it = apres.Articles.find(nom);
    if (it == apres.Articles.end() || it->second != articles) return nom;
  }
  for (const auto& [nom, compteurs] : avant.Compteurs) {
    const auto it = apres.Compteurs.find(nom);
    if (it == apres.Compteurs.end() || it->second != compteurs) return nom + " (compteurs)";
  }
  return avant.Modifiee != apres.Modifiee ? "modifiée" : "";
}

// The wait windows of the run: the import's is given up at its n-th
// question (0: never).
class TFenetreAbandon : public Patience::TFenetrePatienceSansEcran {
 public:
  TFenetreAbandon(int apres, bool& abandonne) : apres_(apres), abandonne_(abandonne) {}
  bool EstInterrompu() const override {
    if (apres_ > 0 && ++questions_ >= apres_) abandonne_ = true;
    return abandonne_;
  }

 private:
  int apres_;
  bool& abandonne_;
  mutable int questions_ = 0;
};

std::vector<Modules::TModule> ModulesDuWizard() {
  tests::ApplicationEcrans();
  return Modules::Concatener({ModulesEchangeTexte(), ModulesControles(), ModulesControlesEcrans(),
                              ModulesHabillageEcrans(), ModulesStoreEcrans(),
                              ModulesEchangeTexteEcrans()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 4) return 0;
  const fuzz::TEntree entree(ModulesDuWizard());
  const int position = donnees[0] % 8;
  const std::uint8_t source = (donnees[0] & 0x08) ? 1 : 0;
  constexpr std::uint8_t Separateurs[] = {9, 32, 59};
  const std::uint8_t separateur = donnees[1] % 4 < 3 ? Separateurs[donnees[1] % 4] : donnees[2];
  const int abandon = donnees[3];
  const std::string texte(reinterpret_cast<const char*>(donnees) + 4, taille - 4);

  generateur::NouvelleBase(0);
  generateur::SemainesDeLAnnee(true);
  MultiFichier::FichiersZEM().AjouterFichier();
  MultiFichier::FichiersZEM().SetCharge(NetBase::BaseCourante, true);
  WinFichier::MarquerBaseEnregistree();
  WinImportExport::ParametresParDefaut();
  TParametresImportExport& p = WinImportExport::ParametresImportExport();
  p.SeparateurChamps = separateur;
  p.PremiereLigneNomsDeChamps = (donnees[0] & 0x10) ? 1 : 0;
  const std::string fichier = fuzz::EcrireFichier("import.txt", donnees + 4, taille - 4);
  VclImportExport::Services.TextePressePapier = [&texte] { return texte; };
  fuzz::NommerProchainEnregistrement("import.txt");

  const TPhoto initiale = Photographier();
  {
    TFicheImport fiche(source);
    fiche.CBChoixDonnees->setCurrentIndex(position);
    if (!fiche.QueryFormShow()) return 0;
    fiche.CBChoixDonnees->setCurrentIndex(position);
    fiche.FormShow();
    if (donnees[0] & 0x20) fiche.CBToutVisualiser->setChecked(true);
    if (const std::string e = Ecart(initiale, Photographier()); !e.empty())
      fuzz::Echouer("a preview changes nothing of the base", e);

    bool abandonne = false;
    const auto precedente = Patience::DefinirProcCreerFenetrePatience(
        [abandon, &abandonne](const std::string&, TXePatienceOptions) {
          return std::make_unique<TFenetreAbandon>(abandon, abandonne);
        });
    fiche.BtnImporterClick();
    Patience::DefinirProcCreerFenetrePatience(precedente);
    if (abandonne)
      if (const std::string e = Ecart(initiale, Photographier()); !e.empty())
        fuzz::Echouer("an import given up leaves the base as it was", e);
  }
  if (const std::vector<std::string> t = generateur::TablesIncorrectes(); !t.empty())
    fuzz::Echouer("every table passes its check after an import", t.front());

  const auto comptes = generateur::NombresDArticles();
  const std::string base = fuzz::Chemin("Importee.ZEM");
  std::error_code erreur;
  std::filesystem::remove(base, erreur);
  if (!generateur::EnregistrerBase(base)) fuzz::Echouer("a base after an import is saved");
  generateur::LibererBase(0);
  if (!generateur::ChargerBase(base, 0)) fuzz::Echouer("a base saved after an import is read");
  if (const auto ecarts = generateur::Ecarts(comptes, generateur::NombresDArticles());
      !ecarts.empty())
    fuzz::Echouer("a base saved after an import reopens with the same counts", ecarts.front());
  return 0;
}
