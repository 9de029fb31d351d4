/*
 * Turns the rows computed by the teachers list into printable lines. The table Imprimees rules
 * which columns can be placed, how they are aligned and how long their texts may be, and the
 * lookups and ConstruireLignes all read it. ConstruireLignes refreshes a TSourceProfesseurs, then
 * makes each teacher current in the unit, because the limits and the half-day work are read from
 * the current record. The sort column is kept in WinTri's shared state.
 */
#include "print/lists/WinImpRessourceProfesseurListe.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "model/UniteTable.h"
#include "model/resources/WinProfesseur.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinTri.h"

namespace zem::WinImpRessourceProfesseurListe {

namespace {

namespace AP = WinAffProfesseur;
using LignesImpression::Coupe;

// The columns placed on paper, with the capacity of their text in the line.
struct TColonneImprimee {
  std::uint8_t Indice;
  std::size_t Longueur;
  std::uint8_t Alignement;  // 0 left, 1 centre, 2 right
};
// One row here makes a column drawable, aligned and copied into the line. Length 0 means that no
// text is copied: ColProfTravDemi is carried by the line's TravailEnDemiJournee instead.
constexpr TColonneImprimee Imprimees[] = {
    {AP::ColProfCiv, 5, 0},           {AP::ColProfNom, 40, 0},
    {AP::ColProfPrenom, 40, 0},       {AP::ColProfFamille, 15, 0},
    {AP::ColProfAbreviation, 5, 0},   {AP::ColProfApp, 15, 2},
    {AP::ColProfOcc, 15, 2},          {AP::ColProfTrouGlobal, 15, 2},
    {AP::ColProfTrouCumul, 15, 2},    {AP::ColProfTrouDemiHeure, 15, 2},
    {AP::ColProfTrou1h, 15, 2},       {AP::ColProfTrouNh, 15, 2},
    {AP::ColProfCoursIsoles, 15, 2},  {AP::ColProfDemiJour, 15, 2},
    {AP::ColProfPond, 15, 2},         {AP::ColProfAHE, 15, 2},
    {AP::ColProfDecharge, 15, 2},     {AP::ColProfHSA, 15, 2},
    {AP::ColProfDisci, 30, 0},        {AP::ColProfMh, 15, 1},
    {AP::ColProfPLG, 15, 1},          {AP::ColProfDJT, 15, 1},
    {AP::ColProfTravDemi, 0, 1},      {AP::ColProfSta, 15, 0},
    {AP::ColProfAbs, 15, 2},          {AP::ColProfCns, 15, 2},
    {AP::ColInfosProf, 40, 0},        {AP::ColProfClasses, 30, 0},
    {AP::ColProfEmail, 50, 0},        {AP::ColProfTOP, 15, 0},
    {AP::ColProfMatierePref, 30, 0},
};

// Null for a column this print does not place; otherwise a pointer into the constant table, valid
// for the whole run.
const TColonneImprimee* Imprimee(std::uint8_t indice) {
  for (const TColonneImprimee& c : Imprimees)
    if (c.Indice == indice) return &c;
  return nullptr;
}

}  // namespace

bool EstDessinee(std::uint8_t indice) { return Imprimee(indice) != nullptr; }

// A list of its own, not derived from Imprimees; each of its columns is also in that table, so
// Alignement knows them too.
bool EstDessineePrevision(std::uint8_t indice) {
  switch (indice) {
    case AP::ColProfCiv: case AP::ColProfNom: case AP::ColProfPrenom: case AP::ColProfFamille:
    case AP::ColProfAbreviation: case AP::ColProfApp: case AP::ColProfAHE:
    case AP::ColProfDecharge: case AP::ColProfDisci: case AP::ColProfSta:
    case AP::ColProfMatierePref:
      return true;
    default:
      return false;
  }
}

std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneProfesseur(nom);
  return EstDessinee(i) ? i : 0;
}

bool EstObligatoire(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneProfesseur(nom);
  return i == AP::ColProfNom || i == AP::ColProfPrenom;
}

// A column outside the table is given 0, left.
std::uint8_t Alignement(std::uint8_t indice) {
  const TColonneImprimee* c = Imprimee(indice);
  return c ? c->Alignement : 0;
}

// Unlike an index past the catalogue, which becomes ColProfNom, a stored 0 is kept: it stands for
// no sort column.
std::uint8_t ColonneTri() {
  const std::uint8_t c = WinTri::Etat().Reglages.Professeurs[1];
  return c < AP::NombreColonnes ? c : static_cast<std::uint8_t>(AP::ColProfNom);
}

// The index is stored unchecked, as ColonneTri tests the range on reading; the flag marks the
// teachers to be sorted again.
void DefinirColonneTri(std::uint8_t indice) {
  WinTri::Etat().Reglages.Professeurs[1] = indice;
  WinTri::Etat().ProfesseursATrier = true;
}

std::uint8_t Options(std::uint8_t choix) {
  switch (choix) {
    case 0:
      return AP::OptionTous;
    case 1:
      return AP::OptionExtraits;
    default:
      return AP::OptionSelection;
  }
}

// The list of numbers counts from 1, so the loop runs to Nombre included.
std::vector<std::uint32_t> Selectionnes() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpProfesseur& lignes,
                               std::function<std::vector<std::uint32_t>()> selection) {
  // No sort column: the rows keep the name order, every key being equal.
  AP::TSourceProfesseurs source(ColonneTri(), Options(choix), std::move(selection));
  // The rows are refreshed before Nombre and Ligne are read.
  source.Actualiser();
  // Taken before the loop, whose AllerA moves the unit's current record, and held until the
  // return.
  TGardePosition garde(WinProfesseur::Unite());
  for (std::uint32_t rang = 1; rang <= source.Nombre(); ++rang) {
    const AP::TLigneProfesseur& l = *source.Ligne(rang);
    // A teacher that cannot be reached gives no line but uses up its rank: with the second of
    // three missing, Compteur reads 1 and 3.
    if (!WinProfesseur::Unite().AllerA(l.Professeur)) continue;
    TLigneImpProfesseur& ligne = lignes.Ajouter();
    ligne.Compteur = rang;
    ligne.Professeur = l.Professeur;
    // Must come before the assignments below, which replace the list's texts of the limits and the
    // councils with the printed ones.
    for (const TColonneImprimee& c : Imprimees)
      if (c.Longueur > 0) ligne.Textes[c.Indice] = Coupe(l.Textes[c.Indice], c.Longueur);
    // The limits in their printed form: "*" where there is none.
    ligne.Textes[AP::ColProfMh] = Coupe(WinProfesseur::TexteMaxHeuresProfesseurCourant(), 15);
    ligne.Textes[AP::ColProfPLG] = Coupe(WinProfesseur::TexteLibresGarantisProfesseurCourant(), 15);
    ligne.Textes[AP::ColProfDJT] =
        Coupe(WinProfesseur::TexteMaxDemiJourneesTravailleesProfesseurCourant(), 15);
    ligne.TravailEnDemiJournee = WinProfesseur::Unite().ValeurCourante(&TProfesseur::TravailEnDemiJournee);
    // The two halves of the councils column: 3 councils with 1 marked give "3" and "( 1 )".
    ligne.Conseils = l.Conseils;
    ligne.Textes[AP::ColProfCns] = IntToStr(l.Conseils);
    ligne.ConseilsObligatoires = "( " + IntToStr(l.ConseilsMarques) + " )";
  }
  return lignes.Nombre();
}

std::uint32_t NombreProfesseurs(std::uint8_t choix,
                                std::function<std::vector<std::uint32_t>()> selection) {
  // Sort column 0, since order does not change a count. The source's rows are counted without
  // visiting the records.
  AP::TSourceProfesseurs source(0, Options(choix), std::move(selection));
  source.Actualiser();
  return source.Nombre();
}

std::string TitreFamille() { return WinAffFamille::NomFamilleAffichee(); }

std::string TitreConseils(const std::string& titreCourt) {
  return titreCourt + "  " + AP::LibellePeriodeConseils();
}

}  // namespace zem::WinImpRessourceProfesseurListe
