/*
 * Describes the AHE table to the generic table unit and adds routines of its own: a lookup by code
 * and label, texts for the kind and the import flag, and a reclassification of imported records.
 * Unite holds the single unit, built from Description at its first use, and the routines on the
 * current record read its buffer. Initialiser registers the texts, resets the unit and adds a
 * base-control step that reclassifies older bases; Finaliser withdraws that step before releasing
 * the unit's stocks.
 */
#include "model/resources/WinAHE.h"

#include <utility>

#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "store/WinBase.h"

namespace zem::WinAHE {

namespace {

const Traduction::TTexte TextesAHE[] = {
    {"WinAHE/Etablissement", "Etablissement"},
    {"WinAHE/Academie", "Académie"},
};

// A kind other than the two known ones gives an empty text.
std::string TexteGenre(const TAHE& a) {
  std::string texte;
  if (a.Genre == GenreEtablissement) texte = Traduction::Traduire("WinAHE/Etablissement");
  if (a.Genre == GenreAcademie) texte = Traduction::Traduire("WinAHE/Academie");
  return texte;
}

TDescriptionTable Description() {
  TDescripteur<TAHE> t("AHE", CodeTable, "AHE", "AHE", "l'AHE");
  t.Modificateur(ChampCode, &TAHE::Code, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampLibelle, &TAHE::Libelle, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampLibelleLong, &TAHE::LibelleLong,
                    TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampGenre, &TAHE::Genre, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampDepuisGEP, &TAHE::DepuisGEP, {.ModifiableParDefaut = true, .Liste = true});
  t.Disposition(TailleFichier)
      .Champ(&TAHE::Ident, 0)
      .Champ(&TAHE::Code, 4)
      .Champ(&TAHE::Libelle, 9)
      .Champ(&TAHE::LibelleLong, 20)
      .Champ(&TAHE::Genre, 61)
      .Champ(&TAHE::DepuisGEP, 62);
  // Codes of three characters.
  t.Disposition(TailleFichier, AvantVersion(12, 0, 9, 0))
      .Champ(&TAHE::Ident, 0)
      .Champ(&TAHE::Code, 4, 4)
      .Champ(&TAHE::Libelle, 8)
      .Champ(&TAHE::LibelleLong, 19)
      .Champ(&TAHE::Genre, 60)
      .Champ(&TAHE::DepuisGEP, 61);
  t.DispositionAncienFormat(58, AvantVersion(10))
      .Champ(&TAHE::Libelle, 0)
      .Champ(&TAHE::LibelleLong, 11)
      .Champ(&TAHE::Code, 52, 4)
      .Champ(&TAHE::Genre, 56)
      .Champ(&TAHE::DepuisGEP, 57);
  t.Index(IndexCodeLibelle, true)
      .Segment(&TAHE::Code, Comparai::ComparaisonString)
      .Segment(&TAHE::Libelle, Comparai::ComparaisonString);
  t.Index(IndexLibelleGenre, false)
      .Segment(&TAHE::Libelle, Comparai::ComparaisonString)
      .Segment(&TAHE::Genre, Comparai::ComparaisonCaracteres);
  t.Decrire(DecrireCode, "Code", &TAHE::Code)
      .Decrire(DecrireLibelle, "Libelle", &TAHE::Libelle)
      .Decrire(DecrireLibelleLong, "LibelleLong", &TAHE::LibelleLong)
      .DecrireTexte(DecrireGenre, "Genre", &TexteGenre)
      .Decrire(DecrireDepuisGEP, "DepuisGEP", &TAHE::DepuisGEP);
  t.D.ChampsLibelle = {DecrireLibelle};
  // The test reads the unit's buffer, so it answers for the record held there at that moment.
  t.D.Utilisations = {{BitDepuisGEP, [] { return Unite().Tampon()->DepuisGEP; }}};
  // The teachers' links to a deleted AHE go with it.
  t.Cascade("RELATIONPROFAHE.NumeroAHE");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TAHE>& Unite() {
  static TTableDe<TAHE> unite(Description());
  return unite;
}

// The closure fills both segments of the unique index, so at most one record can match.
bool AllerAuAHEDeCodeLibelle(std::string_view code, std::string_view libelle) {
  return Unite().AllerALaCle(IndexCodeLibelle, [&](TAHE& a) {
    a.Code = code;
    a.Libelle = libelle;
  });
}

// Mask 7 takes bits 0, 1 and 2 (1 + 2 + 4), which include BitDepuisGEP and BitRelationProf.
bool EstAHEUtilise() { return UtilisationsAHECourant(7) != 0; }

bool EstAHEIndetermine() {
  const TAHE* a = Unite().Tampon();
  return a && Unite().NumeroCourant() != 0 && a->Libelle == std::string_view("INDET") &&
         (a->Code == std::string_view("ARA") || a->Code == std::string_view("ARE"));
}

void TexteGenreAHECourant(std::string& texte) {
  const TAHE* a = Unite().Tampon();
  if (!a || Unite().NumeroCourant() == 0) return;
  // The kind is tested first because TexteGenre returns an empty string for another kind, which
  // would wipe the caller's text.
  if (a->Genre == GenreEtablissement || a->Genre == GenreAcademie) texte = TexteGenre(*a);
}

void TexteDepuisGEPAHECourant(std::string& texte) {
  const TAHE* a = Unite().Tampon();
  // With no current record the text is the one for false; it is not left as it was.
  texte = Traduction::Traduire(a && Unite().NumeroCourant() != 0 && a->DepuisGEP ? "WinConst/Vrai"
                                                                                 : "WinConst/Faux");
}

bool AjouterAHECourant(TListeNumeros& liste) {
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  // False lets the walk go on to the next record.
  return false;
}

void ReclasserAHEsDepuisGEP() {
  // The walk uses index 0 and not IndexLibelleGenre, whose key holds the kind being changed. A
  // record already moved to the establishment no longer passes the test, so a second run changes
  // nothing.
  ParcourirAHEs(0, [] {
    const TAHE* a = Unite().Tampon();
    if (a->DepuisGEP && a->Genre == GenreAcademie) ModifierGenreAHECourant(GenreEtablissement);
    return false;
  });
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAHE);
  Unite().Reinitialiser();
  // Bases before 12.0.5.0 counted the imported AHE among those of the academy.
  WinBase::AjouterEtape(
      WinBase::TMomentBase::ControlerBase, 0, "WinAHE", [](std::int32_t base, bool) {
        if (Version::EstAnterieure(WinPreference::InfosBase(base).Version, 12, 0, 5, 0, 4))
          ReclasserAHEsDepuisGEP();
        return true;
      });
}

void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::ControlerBase, "WinAHE");
  Unite().LibererStocks();
}

}  // namespace zem::WinAHE
