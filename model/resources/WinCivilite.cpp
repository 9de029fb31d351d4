/*
 * Keeps the table of civilities, a short list of labels that other records refer to by number. Its
 * description says how the default list is made, how the default record is recognised and how
 * older bases are read. For bases before version 10 the list is built afresh and each old place is
 * mapped to a new record number, so that older references can be translated.
 */
#include "model/resources/WinCivilite.h"

#include <utility>

#include "framework/Traduction.h"
#include "model/WinTranslation.h"

namespace zem::WinCivilite {

namespace {

// Keys and French texts of the default labels; CreerParDefaut translates these same keys, so both
// lists must change together.
const Traduction::TTexte Textes[] = {
    {"WinCivilite/DefautM", "M."},
    {"WinCivilite/DefautMlle", "Mlle"},
    {"WinCivilite/DefautMme", "Mme"},
    {"WinCivilite/DefautMEtMme", "M.Mme"},
};

TDescriptionTable Description() {
  TDescripteur<TCivilite> t("CIVILITE", CodeTable, "Civilité", "Civilite", "la civilité");
  t.Disposition(TailleFichier).Champ(&TCivilite::Ident, 0).Champ(&TCivilite::Libelle, 4);
  // The index on the label is unique, so two civilities cannot share one.
  t.Index(IndexLibelle, true).Segment(&TCivilite::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TCivilite::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  // A civility is never removed: the records that refer to one need not say
  // what its deletion does to them.
  t.D.SansSuppression = true;
  t.D.CreerParDefaut = [] {
    CreerCivilite("");
    for (const char* cle : {"WinCivilite/DefautM", "WinCivilite/DefautMlle",
                            "WinCivilite/DefautMme", "WinCivilite/DefautMEtMme"})
      CreerCivilite(Traduction::Traduire(cle));
  };
  // The default record is known by its empty label, not by a fixed number; giving it a label would
  // make it an ordinary civility.
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TCivilite*>(a)->Libelle.empty();
  };
  t.D.AllerAuParDefaut = [] { return AllerALaCiviliteDeLibelle(""); };
  t.D.ParDefautSelonSesArticles = true;
  // Before version 10 nothing is taken from the stream here, and the count and the storing flag
  // play no part; later old formats go through the ordinary reading.
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    if (Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1))
      CreerCivilitesAvantVersion10();
    else
      Unite().LireArticlesAncienFormat(flux, nombre, stocker);
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TCivilite>& Unite() {
  static TTableDe<TCivilite> unite(Description());
  return unite;
}

// The label sought is written into the table's shared buffer, which serves as the search key, so
// the buffer's previous label is lost even when nothing is found.
bool AllerALaCiviliteDeLibelle(std::string_view libelle) {
  TCivilite* c = Unite().Tampon();
  if (!c) return false;
  c->Libelle = libelle;
  return Unite().ChercherExact(IndexLibelle);
}

bool CreerCivilite(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TCivilite*>(a)->Libelle = libelle; });
}

// The defaults must exist before the walk, which pairs places with record numbers.
void CreerCivilitesAvantVersion10() {
  CreerCivilitesParDefaut();
  // Older records name a civility by its place in the fixed list.
  std::uint32_t rang = 0;
  void* h = Unite().Handle();
  ParcourirCivilites(0, [&] {
    // Places count from 1 because rang is incremented first: the third record visited answers for
    // old place 3. Returning false lets the walk go on to the next record.
    WinTranslation::MemoriserCorrespondance(h, ++rang, Unite().NumeroCourant());
    return false;
  });
}

// The texts are registered first, as creating the default civilities needs their translations.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCivilite
