/*
 * Describes the table of kinds once, on the first call of Unite, and adds the few operations the
 * common table routines leave to it. A built-in kind carries no mark in its record: Protege, the
 * creation of the default records and the move to the default one all recognise it by its label.
 * They therefore depend on the translated texts that Initialiser registers.
 */
#include "model/relations/WinGenreEtablissement.h"

#include <utility>

#include "framework/Traduction.h"

namespace zem::WinGenreEtablissement {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinGenreEtablissementCollege", "Collège"},
    {"WinGenreEtablissementLycee", "Lycée"},
};

// The label is compared with the translation in force at the time of the call, letter for letter:
// "Collège" matches the French text, "collège" does not.
bool Protege(const TGenreEtablissement& g) {
  const std::string_view libelle = g.Libelle.vue();
  return libelle.empty() || libelle == Traduction::Traduire("WinGenreEtablissementCollege") ||
         libelle == Traduction::Traduire("WinGenreEtablissementLycee");
}

TDescriptionTable Description() {
  TDescripteur<TGenreEtablissement> t("GENREETABLISSEMENT", CodeTable, "GenreEtablissement",
                                      "GenreEtablissement", "le genre d'établissement");
  t.Disposition(TailleFichier)
      .Champ(&TGenreEtablissement::Ident, 0)
      .Champ(&TGenreEtablissement::Libelle, 4);
  // The label takes 26 bytes, its length and 25 characters, which fills the whole old record; the
  // current layout puts the Ident before it, hence offset 4.
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Champ(&TGenreEtablissement::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&TGenreEtablissement::Libelle, Comparai::ComparaisonString);
  t.Modificateur(ChampLibelle, &TGenreEtablissement::Libelle);
  t.Decrire(DecrireLibelle, "Libelle", &TGenreEtablissement::Libelle);
  // An establishment's dump shows its kind by the header alone.
  t.D.ChampsLibelle = TEnsembleChamps();
  // The kind with the empty label comes first; AllerAuParDefaut below finds it again by that
  // label.
  t.D.CreerParDefaut = [] {
    CreerGenreEtablissement("");
    for (const char* cle : {"WinGenreEtablissementCollege", "WinGenreEtablissementLycee"})
      CreerGenreEtablissement(Traduction::Traduire(cle));
  };
  t.D.EstParDefaut = [](const void* a) {
    return Protege(*static_cast<const TGenreEtablissement*>(a));
  };
  t.D.AllerAuParDefaut = [] { return AllerAuGenreEtablissementDeLibelle(""); };
  // The establishments of a kind deleted take the default kind.
  t.Cascade("ETABLISSEMENT.NumeroGenreEtablissement");
  // An old file naming a kind twice (told apart by the case of its letters,
  // which the label's index ignores) reads the second as the first.
  t.D.DoublonAncienVersExistant = true;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TGenreEtablissement>& Unite() {
  static TTableDe<TGenreEtablissement> unite(Description());
  return unite;
}

bool AllerAuGenreEtablissementDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TGenreEtablissement::Libelle, libelle);
}

bool CreerGenreEtablissement(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TGenreEtablissement*>(a)->Libelle = libelle; });
}

std::uint32_t DerniereUtilisationGenreEtablissement() { return Unite().DernieresUtilisations(); }

// Asks for these two usages alone, so either bit is enough to answer true.
bool GenreEtablissementNonSupprimable() {
  return UtilisationsGenreEtablissementCourant(UtilisationProtege | UtilisationParEtablissement) !=
         0;
}

// The texts come first, so that a label translated from the reset onwards finds them.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinGenreEtablissement
