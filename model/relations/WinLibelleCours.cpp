/*
 * Describes the course label table to the generic table unit and adds searches by text, ranking
 * and the check made before a deletion. The unit is built at the first call of Unite() and shared
 * by every function here. Default labels carry no flag: one is recognised by comparing its text
 * with the current translations of three keys, so a change of language changes which labels count
 * as default.
 */
#include "model/relations/WinLibelleCours.h"

#include <utility>

#include "framework/Traduction.h"
#include "store/Xi.h"

namespace zem::WinLibelleCours {

namespace {

const Traduction::TTexte TextesLibelleCours[] = {
    {"WinLibelleCoursGeneral", "Enseignement général"},
    {"WinLibelleCoursTDiriges", "Travaux dirigés"},
    {"WinLibelleCoursTPratiques", "Travaux pratiques"},
};

constexpr const char* ClesParDefaut[] = {"WinLibelleCoursGeneral", "WinLibelleCoursTDiriges",
                                         "WinLibelleCoursTPratiques"};

TDescriptionTable Description() {
  TDescripteur<TLibelleCours> t("LIBELLECOURS", CodeTable, "LibelleCours", "LibelleCours",
                                "le libellé de cours");
  t.Modificateur(ChampLibelle, &TLibelleCours::Libelle);
  t.Disposition(TailleFichier).Champ(&TLibelleCours::Ident, 0).Champ(&TLibelleCours::Libelle, 4);
  t.DispositionAncienFormat(21, AvantVersion(10)).Champ(&TLibelleCours::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&TLibelleCours::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TLibelleCours::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  // The label index is unique, so an old row whose label is already held cannot have a record of
  // its own.
  t.D.DoublonAncienVersExistant = true;
  t.D.CreerParDefaut = [] {
    for (const char* cle : ClesParDefaut) CreerLibelleCours(Traduction::Traduire(cle));
  };
  t.D.EstParDefaut = [](const void* a) {
    const auto& libelle = static_cast<const TLibelleCours*>(a)->Libelle;
    // The translation is cut to 20 characters as the stored label was; without this a longer one
    // would never match.
    for (const char* cle : ClesParDefaut)
      if (libelle == ShortString<20>(Traduction::Traduire(cle))) return true;
    return false;
  };
  // The courses of a deleted label lose it.
  t.Cascade("COURS.NumeroLibelle");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TLibelleCours>& Unite() {
  static TTableDe<TLibelleCours> unite(Description());
  return unite;
}

bool AllerAuLibelleCours(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TLibelleCours::Libelle, libelle);
}

bool CreerLibelleCours(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TLibelleCours*>(a)->Libelle = libelle; });
}

bool EstLibelleCoursParDefautCourant() { return EstLibelleCoursParDefaut(); }

std::uint32_t RangLibelleCours(std::string_view libelle) {
  void* h = Unite().Handle();
  if (!h) return 0;
  const std::uint32_t courant = Unite().NumeroCourant();
  // The buffer serves as the search key, which overwrites the current record's label in memory;
  // going back to the saved number afterwards reloads the position the caller had.
  Unite().Tampon()->Libelle = libelle;
  const std::uint32_t rang = Xi::Chercher(h, IndexLibelle);
  Xi::AllerA(h, courant);
  const std::uint32_t nombre = NombreLibellesCours();
  // A text above every label ranks one past the end: with 3 labels, 4 is brought back to 3. An
  // empty table gives 0.
  return rang > nombre ? nombre : rang;
}

std::uint32_t ObstaclesSuppressionLibelleCoursCourant(std::uint32_t bits) {
  // Only the two known obstacles are kept: asking for 7 counts as asking for 3.
  return UtilisationsLibelleCoursCourant(bits & 3u);
}

std::uint32_t ObstaclesSuppression() { return Unite().DernieresUtilisations(); }

bool LibelleCoursCourantNonSupprimable() { return ObstaclesSuppressionLibelleCoursCourant(3) != 0; }

void Initialiser() {
  Traduction::AjouterTextes(TextesLibelleCours);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinLibelleCours
