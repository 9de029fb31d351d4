/*
 * Keeps the table of list columns: one record per work group, column kind and name, holding
 * options, rank, titles and widths. Constant catalogues give the names and widths that fill a
 * default table, which is copied at start; titles are then translated and the availability rules
 * set or clear option bits. Those rules write to the group in GroupeForce, or to the current work
 * group when it is 0. Reading settings, in the present or an older format, changes only records
 * that exist, so the table is filled first. Initialiser sets all this up and Finaliser takes it
 * down.
 */
#include "ui/lists/WinColon.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/Crochets.h"
#include "framework/Version.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "store/OctetsFichier.h"
#include "store/WinFichier.h"

namespace zem {

// Numbers start at 1 and stand for slot numero - 1. 0, a number past the end and a deleted slot
// all give null, so the 0 of a failed Chercher can be passed straight in, as ChercherColonne does.
// A pointer must not be kept past Supprimer: the slot is given to a later column.
TColonneListe* TTableColonnes::Article(std::uint32_t numero) {
  return numero >= 1 && numero <= articles_.size() && vivants_[numero - 1] ? &articles_[numero - 1]
                                                                           : nullptr;
}

// Borrows the other overload, which changes nothing, so the cast away from const is without effect
// on the table.
const TColonneListe* TTableColonnes::Article(std::uint32_t numero) const {
  return const_cast<TTableColonnes*>(this)->Article(numero);
}

// The name is cut to its first 30 characters, the room it has in a record, so names that differ
// only after the 30th find the same column. The key is a view, which spares building a string for
// each search. Gives 0 when nothing matches.
std::uint32_t TTableColonnes::Chercher(std::uint8_t groupe, std::uint8_t genre,
                                       std::string_view nom) const {
  const auto it = index_.find(TVueCle{groupe, genre, nom.substr(0, 30)});
  return it == index_.end() ? 0 : it->second;
}

// Gives the new number, or 0 when the group, kind and name are already there; the existing record
// is then left as it was. A freed number is used again before the table grows, the last freed
// first: after Supprimer(5), the next insertion gets 5.
std::uint32_t TTableColonnes::Inserer(const TColonneListe& colonne) {
  TCle cle{colonne.GroupeDeTravail, colonne.Genre, colonne.Nom.str()};
  if (index_.find(cle) != index_.end()) return 0;
  std::uint32_t numero;
  if (!libres_.empty()) {
    numero = libres_.back();
    libres_.pop_back();
    articles_[numero - 1] = colonne;
    vivants_[numero - 1] = true;
  } else {
    articles_.push_back(colonne);
    vivants_.push_back(true);
    numero = static_cast<std::uint32_t>(articles_.size());
  }
  // The index is filled last because it needs the number. Index and live slots must stay in step:
  // each live slot has exactly one entry here.
  index_.emplace(std::move(cle), numero);
  return numero;
}

// Frees the number without moving the other columns, whose numbers stay good. The index entry goes
// first, while the slot still holds the three parts of its key. The search result is used
// untested, which relies on the group, kind and name of a live column not being changed in place.
bool TTableColonnes::Supprimer(std::uint32_t numero) {
  const TColonneListe* c = Article(numero);
  if (!c) return false;
  index_.erase(index_.find(TVueCle{c->GroupeDeTravail, c->Genre, c->Nom.vue()}));
  vivants_[numero - 1] = false;
  libres_.push_back(numero);
  return true;
}

// Live numbers in rising order. For a table just filled by default that is the order of creation,
// and it is also the order in which EcrireTableColonnes writes the records.
std::vector<std::uint32_t> TTableColonnes::Numeros() const {
  std::vector<std::uint32_t> n;
  n.reserve(index_.size());
  for (std::uint32_t i = 0; i < articles_.size(); ++i)
    if (vivants_[i]) n.push_back(i + 1);
  return n;
}

// Relies on the index being ordered by group, then kind, then name. The empty name sorts before
// any other, so lower_bound lands on the first column of the pair, and the walk ends as soon as
// the group or the kind changes.
std::vector<std::uint32_t> TTableColonnes::ParNom(std::uint8_t groupe, std::uint8_t genre) const {
  std::vector<std::uint32_t> n;
  for (auto it = index_.lower_bound(TVueCle{groupe, genre, ""});
       it != index_.end() && it->first.Groupe == groupe && it->first.Genre == genre; ++it)
    n.push_back(it->second);
  return n;
}

// Sorting by number first and then stably by rank makes equal ranks come out in number order, not
// in name order. That matters because default ranks can repeat: RangsImpressionProfesseur gives 0
// to several columns.
std::vector<std::uint32_t> TTableColonnes::ParRang(std::uint8_t groupe, std::uint8_t genre) const {
  std::vector<std::uint32_t> n = ParNom(groupe, genre);
  std::sort(n.begin(), n.end());
  // Ranks are compared unsigned, so a negative one goes to the end: ranks 3, -1 and 0 come out as
  // 0, 3, -1.
  std::stable_sort(n.begin(), n.end(), [this](std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint32_t>(Article(a)->Rang) <
           static_cast<std::uint32_t>(Article(b)->Rang);
  });
  return n;
}


namespace WinColon {

namespace {

// ---- The catalogue

// Widths at the display sizes 1 to 7, then the print's.
struct TLargeurs {
  // Display size n is entry n - 1. LargeursParDefaut copies these to the first seven widths of a
  // record and puts Impression in the last one.
  std::array<std::int32_t, 7> Ecran;
  std::int32_t Impression;
};

// The widths of the kinds of column the catalogue holds, where no width of
// its own is given: the placeholder, a flag or small number, a code, a
// name, a label, a list of names, a date, a colour.
constexpr TLargeurs Bidon{{0, 0, 0, 0, 0, 0, 0}, 16};
constexpr TLargeurs Court{{28, 32, 35, 38, 40, 42, 45}, 30};
constexpr TLargeurs Moyen{{40, 45, 50, 55, 60, 65, 70}, 45};
constexpr TLargeurs Nom{{95, 105, 105, 115, 130, 140, 150}, 108};
constexpr TLargeurs Libelle{{75, 85, 95, 110, 130, 150, 170}, 90};
constexpr TLargeurs Liste{{75, 85, 85, 155, 203, 220, 230}, 70};
constexpr TLargeurs Date{{60, 65, 70, 70, 75, 80, 85}, 65};
constexpr TLargeurs Couleur{{22, 24, 26, 28, 30, 30, 30}, 20};

// The position of an entry in its table matters as much as its content: it is the column's default
// rank and the index the IndiceColonne functions return. The name is also the key under which a
// column is saved, so changing its spelling, even an odd one, would lose the settings users have
// stored for it.
struct TEntree {
  const char* Nom;
  TLargeurs Largeurs;
};

// Entry 0 is the placeholder, as in the other tables. RangsImpressionCours runs parallel to this
// one, so an entry added, removed or moved here needs the same change there.
const TEntree EntreesCours[] = {
    {"ColCoursBidon", Bidon},
    {"ColCoursDuree", {{38, 43, 43, 43, 43, 43, 43}, 30}},
    {"ColCoursJourHeure", {{60, 65, 70, 80, 90, 95, 100}, 60}},
    {"ColCoursPeriodes", Libelle},
    {"ColCoursCalendrier", Moyen},
    {"ColCoursFractionnable", Court},
    {"ColCoursFrequence", Court},
    {"ColCoursEtat", Court},
    {"ColCoursNbPlacesPossibles", Court},
    {"ColCoursRepartition", Court},
    {"ColCoursCouleur", Couleur},
    {"ColCoursProf", {{75, 85, 85, 155, 203, 220, 230}, 70}},
    {"ColCoursMatiere", {{90, 100, 110, 150, 180, 200, 220}, 100}},
    {"ColCoursClasse", Liste},
    {"ColCoursEffectif", Court},
    {"ColCoursGroupeAGenerer", Moyen},
    {"ColCoursSalle", Libelle},
    {"ColCoursSite", Moyen},
    {"ColCoursInterclasse", Court},
    {"ColCoursDiscipline", Moyen},
    {"ColCoursAlt", Moyen},
    {"ColCoursMod", Court},
    {"ColCoursPond", Court},
    {"ColCoursStatusExportTamrel", Court},
    {"ColLibelleCours", Libelle},
    {"ColDateDerniereModifCours", {{90, 100, 110, 120, 125, 130, 135}, 100}},
};

const TEntree EntreesMatieres[] = {
    {"ColMatiereBidon", Bidon},
    {"ColMatiereCouleur", Couleur},
    {"ColMatiereCode", Moyen},
    {"ColMatiereLibelle", {{115, 190, 190, 250, 250, 250, 300}, 248}},
    {"ColMatiereDiscipline", Moyen},
    {"ColMatiereEffectifParGroupe", Court},
    {"ColMatiereFamille", Libelle},
};

const TEntree EntreesMEF[] = {
    {"ColMEFBidon", Bidon},       {"ColLibelleMEF", Libelle},        {"ColCode1MEF", Moyen},
    {"ColEffectifMEF", Court},    {"ColNiveauMEF", Moyen},           {"ColEffectifMEFParClasse", Court},
    {"ColCode2MEF", Moyen},
};

// Two more tables are tied to these positions, RangsImpressionProfesseur and the ranks built for
// work group 4, and so are the sort columns 1, 19 and 28 that the modification commands use.
const TEntree EntreesProfesseurs[] = {
    {"ColProfBidon", Bidon},
    {"ColProfCiv", Court},
    {"ColProfNom", {{95, 105, 105, 115, 130, 140, 150}, 108}},
    {"ColProfPrenom", Nom},
    {"ColProfFamille", Libelle},
    {"ColProfAbreviation", Moyen},
    {"ColProfApp", Court},
    {"ColProfOcc", Court},
    {"ColProfTrouGlobal", Court},
    {"ColProfTrouCumul", Court},
    {"ColProfTrouDemiHeure", Court},
    {"ColProfTrou1h", Court},
    {"ColProfTrouNh", Court},
    {"ColProfCoursIsoles", Court},
    {"ColProfDemiJour", Court},
    {"ColProfPond", Court},
    {"ColProfAHE", Court},
    {"ColProfDecharge", Court},
    {"ColProfHSA", Court},
    {"ColProfDisci", Moyen},
    {"ColProfMh", Court},
    {"ColProfPLG", Court},
    {"ColProfDJT", Court},
    {"ColProfTravDemi", Court},
    {"ColProfSta", Court},
    {"ColProfAbs", Court},
    {"ColProfCns", Court},
    {"ColInfosProf", Libelle},
    {"ColProfHSMax", Court},
    {"ColProfRempPotentiel", Court},
    {"ColProfHeuresP1", Court},
    {"ColProfClasses", Liste},
    {"ColProfEmail", {{160, 180, 200, 200, 210, 220, 230}, 200}},
    {"ColProfCodeGrade", Moyen},
    {"ColProfDateGrade", Date},
    {"ColProfEchelonGrade", Court},
    {"ColProfDateEchelon", Date},
    {"ColProfModAffectatuin", Moyen},
    {"ColProfDateAffectation", Date},
    {"ColProfModService", Moyen},
    {"ColProfDateInspection", Date},
    {"ColProfFonction", Libelle},
    {"ColProfNatureSupport", Moyen},
    {"ColProfSupport", Moyen},
    {"ColProfCDS", Court},
    {"ColProfSalleRencontre", Moyen},
    {"ColProfCivPrenomNom", Nom},
    {"ColProfNomEtPrenom", Nom},
    {"ColProfNomProfesseurGEP", Nom},
    {"ColProfPrenomProfesseurGEP", Nom},
    {"ColProfTOP", Court},
    {"ColProfMatierePref", Libelle},
    {"ColProfTOPRencontre", Court},
};

const TEntree EntreesGroupes[] = {
    {"ColGroupeBidon", Bidon},
    {"ColGroupeNom", {{150, 170, 200, 150, 150, 150, 190}, 257}},
    {"ColGroupeEff", Court},
    {"ColGroupeEffSaisi", Court},
    {"ColGroupeEffCalcule", Court},
    {"ColGroupeNiv", Moyen},
    {"ColGroupeOcc", Court},
    {"ColGroupeCalendrier", Moyen},
    {"ColGroupeNomGroupeGEP", Nom},
    {"ColGroupeContrat", Moyen},
};

// ColClasseNiv has to stay at index 5, the sort column ModifierNiveauSelection tests before it
// sorts the classes again.
const TEntree EntreesClasses[] = {
    {"ColClasseBidon", Bidon},
    {"ColClasseNom", Nom},
    {"ColClasseEff", Court},
    {"ColClasseEffSaisi", Court},
    {"ColClasseEffCalcule", Court},
    {"ColClasseNiv", Moyen},
    {"ColClasseMEF", {{33, 40, 60, 140, 140, 230, 250}, 60}},
    {"ColClasseMh", Court},
    {"ColClasseOcc", Court},
    {"ColClasseCalendrier", Moyen},
    {"ColClasseProfPrincipal", Nom},
    {"ColClasseHS", Court},
    {"ColClasseTrouGlobal", Court},
    {"ColClasseTrouCumul", Court},
    {"ColClasseTrouDemiHeure", Court},
    {"ColClasseTrou1h", Court},
    {"ColClasseTrouNh", Court},
    {"ColClasseCoursIsoles", Court},
    {"ColClasseDemiJour", Court},
    {"ColClasseInfos", Libelle},
    {"ColClasseTOP", Court},
    {"ColClasseDJT", Court},
    {"ColClasseTravDemi", Court},
    {"ColClasseNomDivisionGEP", Nom},
    {"ColClasseEtablissement", Libelle},
};

// AdapterColonnesEleves makes entries 1 to 13 available by position, from ColEleveNom to
// ColEleveGroupes. A column inserted in that range would push ColEleveGroupes out of it.
const TEntree EntreesEleves[] = {
    {"ColEleveBidon", Bidon},
    {"ColEleveNom", Nom},
    {"ColElevePrenom", Nom},
    {"ColEleveNaissance", Date},
    {"ColEleveSexe", Court},
    {"ColEleveClasse", Moyen},
    {"ColEleveMajeur", Court},
    {"ColEleveNoNation", Moyen},
    {"ColEleveFormation", Libelle},
    {"ColEleveOptions", Liste},
    {"ColEleveOption1", {{50, 46, 60, 150, 202, 304, 356}, 60}},
    {"ColEleveOption2", Libelle},
    {"ColEleveOption3", Libelle},
    {"ColEleveGroupes", Liste},
    {"ColEleveFamille", Libelle},
    {"ColEleveDelegue", Court},
    {"ColEleveRegime", Moyen},
    {"ColEleveRegimeSortie", Moyen},
};

// ColSalleSite has to stay at index 2, the sort column ModifierSiteSelection tests before it sorts
// the rooms again.
const TEntree EntreesSalles[] = {
    {"ColSalleBidon", Bidon},
    {"ColSalleNom", {{95, 105, 105, 120, 145, 150, 160}, 257}},
    {"ColSalleSite", Moyen},
    {"ColSalleEff", Court},
    {"ColSalleNb", {{28, 35, 35, 40, 42, 44, 46}, 100}},
    {"ColSalleOcc", Court},
    {"ColSalleInfos", Libelle},
};

// Stops the build when a table changes size, as a reminder of what is sized by hand: the print
// ranks of the courses (26) and the two rank tables of the teachers (53). It cannot see two
// entries that have changed places.
static_assert(std::size(EntreesCours) == 26 && std::size(EntreesMatieres) == 7 &&
              std::size(EntreesMEF) == 7 && std::size(EntreesProfesseurs) == 53 &&
              std::size(EntreesGroupes) == 10 && std::size(EntreesClasses) == 25 &&
              std::size(EntreesEleves) == 18 && std::size(EntreesSalles) == 7);

// Copies the names alone, in the same order, so that an index means the same in both arrays. The
// size comes from the argument, and the pointers are to string literals, which last as long as the
// program.
template <std::size_t N>
std::array<const char*, N> Noms(const TEntree (&entrees)[N]) {
  std::array<const char*, N> n{};
  for (std::size_t i = 0; i < N; ++i) n[i] = entrees[i].Nom;
  return n;
}
const auto NomsCours = Noms(EntreesCours);
const auto NomsMatieres = Noms(EntreesMatieres);
const auto NomsMEF = Noms(EntreesMEF);
// Must be defined before RangsEcranProfesseurServices, whose initialiser searches this array:
// objects of one source file are initialised in the order they are defined.
const auto NomsProfesseurs = Noms(EntreesProfesseurs);
const auto NomsGroupes = Noms(EntreesGroupes);
const auto NomsClasses = Noms(EntreesClasses);
const auto NomsEleves = Noms(EntreesEleves);
const auto NomsSalles = Noms(EntreesSalles);
// These have no widths and no TTypeListe value, so RemplirParDefaut makes no record for them. They
// serve CataloguePoles and IndiceColonnePole.
const std::array<const char*, 3> NomsPoles{"ColPoleBidon", "ColPoleLibelle",
                                           "ColPoleCoordinateur"};

// A value that is none of the cases gives an empty span, so loops over it do nothing and
// LargeursParDefaut gives zeros.
std::span<const TEntree> Entrees(TTypeListe type) {
  switch (type) {
    case TTypeListe::Cours:
      return EntreesCours;
    case TTypeListe::Matieres:
      return EntreesMatieres;
    case TTypeListe::Professeurs:
      return EntreesProfesseurs;
    case TTypeListe::Groupes:
      return EntreesGroupes;
    case TTypeListe::Classes:
      return EntreesClasses;
    case TTypeListe::Eleves:
      return EntreesEleves;
    case TTypeListe::MEF:
      return EntreesMEF;
    case TTypeListe::Salles:
      return EntreesSalles;
  }
  return {};
}

// The order of the list types in the default table.
constexpr std::array<TTypeListe, 8> OrdreCreation{
    TTypeListe::Cours,   TTypeListe::Matieres, TTypeListe::Professeurs, TTypeListe::Groupes,
    TTypeListe::Classes, TTypeListe::Eleves,   TTypeListe::Salles,      TTypeListe::MEF};

// The print rank of each course column by catalogue index.
constexpr std::array<std::int32_t, 26> RangsImpressionCours{
    0, 1, 2, 3, 4, 5, 6, 18, 23, 17, 19, 7, 8, 9, 10, 20, 11, 12, 21, 13, 14, 15, 16, 24, 22, 25};
// The print rank of each teacher column in work group 4 (0 for those no
// print of that group shows).
constexpr std::array<std::int32_t, 53> RangsImpressionProfesseur{
    0,  1,  2,  3,  20, 21, 12, 0,  0,  0,  25, 26, 27, 28, 29, 30, 31, 32,
    33, 13, 14, 34, 7,  35, 36, 37, 38, 16, 39, 40, 41, 42, 43, 44, 46, 4,
    5,  6,  8,  9,  10, 11, 15, 17, 18, 19, 47, 48, 0,  0,  0,  0,  0};

// ---- Titles

const Traduction::TTexte Textes[] = {
    {"WinColonDureeCourt", "Durée"},
    {"WinColonDureeLong", "Durée"},
    {"WinColonPeriodesCourt", "Périodes"},
    {"WinColonPeriodesLong", "Périodes"},
    {"WinColonDecoupageCourt", "Découp."},
    {"WinColonDecoupageLong", "Découpage de l'année"},
    {"WinColonFractionnableCourt", "Fract."},
    {"WinColonFractionnableLong", "Fractionnable"},
    {"WinColonFrequenceCourt", "Fréq."},
    {"WinColonFrequenceLong", "Fréquence"},
    {"WinColonEtatCourt", "Etat"},
    {"WinColonEtatLong", "Etat"},
    {"WinColonRepartitiononCourt", "Répart."},
    {"WinColonRepartitionLong", "Mode de répartition"},
    {"WinColonCouleurCourt", "Coul."},
    {"WinColonCouleurLong", "Couleur"},
    {"WinColonProfCourt", "Prof."},
    {"WinColonProfLong", "Professeurs"},
    {"WinColonMatiereCourt", "Matière"},
    {"WinColonMatiereLong", "Matière"},
    {"WinColonClasseCourt", "Classe"},
    {"WinColonClasseLong", "Classes et groupes"},
    {"WinColonEffectifCourt", "Eff."},
    {"WinColonEffectifLong", "Effectif"},
    {"WinColonGroupeCourt", "Groupe"},
    {"WinColonGroupeLong", "Groupe à générer"},
    {"WinColonSalleCourt", "Salle"},
    {"WinColonSalleLong", "Salles"},
    {"WinColonSiteCourt", "Site"},
    {"WinColonSiteLong", "Site"},
    {"WinColonInterclasseCourt", "Intercl."},
    {"WinColonInterclasseLong", "Interclasse"},
    {"WinColonDisciplCourt", "Discipl."},
    {"WinColonDisciplLong", "Discipline"},
    {"WinColonAltCourt", "Alt."},
    {"WinColonAltLong", "Alternance"},
    {"WinColonModCourt", "Mod."},
    {"WinColonModLong", "Modalité"},
    {"WinColonPondCourt", "Pond."},
    {"WinColonPondLong", "Pondération"},
    {"WinColonJHCourt", "J/H"},
    {"WinColonJHLong", "Jour et heure"},
    {"WinColonLibelleCoursCourt", "Libellé"},
    {"WinColonLibelleCoursLong", "Libellé du cours"},
    {"WinColonDateDerniereModifCourt", "Modif."},
    {"WinColonDateDerniereModifLong", "Date de dernière modification"},
    {"WinColonNbPlacesLibresCourt", "Places"},
    {"WinColonNbPlacesLibresLong", "Nombre de places possibles"},
    {"WinColonColCoursStatusExportTamrel", "Export"},
    {"WinColonCodeCourt", "Code"},
    {"WinColonCodeLong", "Code"},
    {"WinColonLibelleCourt", "Libellé"},
    {"WinColonLibelleLong", "Libellé"},
    {"WinColonDisciplineCourt", "Discipl."},
    {"WinColonDisciplineLong", "Discipline"},
    {"WinColonEffectifParGroupeCourt", "Eff./gr."},
    {"WinColonEffectifParGroupeLong", "Effectif par groupe"},
    {"WinColonFamilleCourt", "Famille"},
    {"WinColonFamilleLong", "Famille"},
    {"WinColonLibelleMEFCourt", "Libellé"},
    {"WinColonLibelleMEFLong", "Libellé du MEF"},
    {"WinColonCode1MEFCourt", "Code"},
    {"WinColonCode1MEFLong", "Code du MEF"},
    {"WinColonCode2MEFCourt", "Code 2"},
    {"WinColonCode2MEFLong", "Second code du MEF"},
    {"WinColonNiveauMEFCourt", "Niveau"},
    {"WinColonNiveauMEFLong", "Niveau"},
    {"WinColonEffectifMEFCourt", "Eff."},
    {"WinColonEffectifMEFLong", "Effectif"},
    {"WinColonEffectifMEFParClasseCourt", "Eff./cl."},
    {"WinColonEffectifMEFParClasseLong", "Effectif par classe"},
    {"WinColonCivCourt", "Civ."},
    {"WinColonCivLong", "Civilité"},
    {"WinColonNomProfCourt", "Nom"},
    {"WinColonNomProfLong", "Nom"},
    {"WinColonPrenomCourt", "Prénom"},
    {"WinColonPrenomLong", "Prénom"},
    {"WinColonAbrevCourt", "Abrév."},
    {"WinColonAbrevLong", "Abréviation"},
    {"WinColonAppCourt", "App."},
    {"WinColonAppLong", "Appartenance"},
    {"WinColonOccCourt", "Occ."},
    {"WinColonOccLong", "Occupation"},
    {"WinColonTrouGlobalCourt", "Trous"},
    {"WinColonTrouGlobal", "Nombre total de trous"},
    {"WinColonTrouGlobalLong", "Nombre total de trous"},
    {"WinColonTrouCumulCourt", "Cumul"},
    {"WinColonTrouCumulLong", "Durée cumulée des trous"},
    {"WinColonDemiHCourt", "Tr. 1/2h"},
    {"WinColonDemiHLong", "Trous d'une demi-heure"},
    {"WinColonTrou1hCourt", "Tr. 1h"},
    {"WinColonTrouNhCourt", "Tr. +1h"},
    {"WinColonTrouNhLong", "Trous de plus d'une heure"},
    {"WinColonCoursIsolesCourt", "Isolés"},
    {"WinColonCoursIsolesLong", "Cours isolés"},
    {"WinColonDemiJourCourt", "1/2 j."},
    {"WinColonDemiJourLong", "Demi-journées travaillées"},
    {"WinColonHeurePondCourt", "H. pond."},
    {"WinColonHeurePondLong", "Heures pondérées"},
    {"WinColonAHECourt", "AHE"},
    {"WinColonAHELong", "Autres heures d'enseignement"},
    {"WinColonDechargeCourt", "Déch."},
    {"WinColonDechargeLong", "Décharge"},
    {"WinColonHSACourt", "HSA"},
    {"WinColonHSALong", "Heures supplémentaires"},
    {"WinColonDisciCourt", "Discipl."},
    {"WinColonDisciLong", "Discipline"},
    {"WinColonMhCourt", "Max. h"},
    {"WinColonMhLong", "Maximum d'heures"},
    {"WinColonPLGCourt", "PLG"},
    {"WinColonPLGLong", "Plages libres garanties"},
    {"WinColonDJTCourt", "DJT"},
    {"WinColonDJTLong", "Demi-journées travaillées au plus"},
    {"WinColonTravDemiCourt", "Tr. 1/2"},
    {"WinColonTravDemiLong", "Travail par demi-journée"},
    {"WinColonStaCourt", "Statut"},
    {"WinColonStaLong", "Statut"},
    {"WinColonAbsCourt", "Abs."},
    {"WinColonAbsLong", "Absences"},
    {"WinColonCNSCourt", "Cons."},
    {"WinColonCNSLong", "Conseils de classe"},
    {"WinColonInfosProf", "Infos"},
    {"WinColonProfHSMax", "HS max."},
    {"WinColonProfHSMaxLong", "Heures supplémentaires au plus"},
    {"WinColonProfRempPotCourt", "Rempl."},
    {"WinColonProfRempPotLong", "Remplacements possibles"},
    {"WinColonProfHeuresP1Court", "H. P1"},
    {"WinColonProfHeuresP1Long", "Heures de la première période"},
    {"WinColonProfClassesCourt", "Classes"},
    {"WinColonProfClassesLong", "Classes"},
    {"WinColonProfEmailCourt", "Courriel"},
    {"WinColonProfEmailLong", "Adresse électronique"},
    {"WinColonProfCodeGradeCourt", "Grade"},
    {"WinColonProfCodeGradeLong", "Code du grade"},
    {"WinColonProfDateGradeCourt", "D. grade"},
    {"WinColonProfDateGradeLong", "Date du grade"},
    {"WinColonProfEchelonGradeCourt", "Echelon"},
    {"WinColonProfEchelonGradeLong", "Echelon"},
    {"WinColonProfDateEchelonCourt", "D. éch."},
    {"WinColonProfDateEchelonLong", "Date de l'échelon"},
    {"WinColonProfModAffectatuinCourt", "Affect."},
    {"WinColonProfModAffectatuinLong", "Modalité d'affectation"},
    {"WinColonProfDateAffectationCourt", "D. aff."},
    {"WinColonProfDateAffectationLong", "Date d'affectation"},
    {"WinColonProfModServiceCourt", "Service"},
    {"WinColonProfModServiceLong", "Modalité de service"},
    {"WinColonProfDateInspectionCourt", "Insp."},
    {"WinColonProfDateInspectionLong", "Date d'inspection"},
    {"WinColonProfFonctionCourt", "Fonction"},
    {"WinColonProfFonctionLong", "Fonction"},
    {"WinColonProfNatureSupportCourt", "Nature"},
    {"WinColonProfNatureSupportLong", "Nature du support"},
    {"WinColonProfSupportCourt", "Support"},
    {"WinColonProfSupportLong", "Support"},
    {"WinColonProfCDSCourt", "CDS"},
    {"WinColonProfCDSLong", "Complément de service"},
    {"WinColonProfTOPRencontreCourt", "TOP"},
    {"WinColonProfTOPRencontreLong", "Taux d'occupation des rencontres"},
    {"WinColonProfNomEtPrenomCourt", "Nom"},
    {"WinColonProfNomEtPrenomLong", "Nom et prénom"},
    {"WinColonProfNomProfesseurGEPCourt", "Nom GEP"},
    {"WinColonProfNomProfesseurGEPLong", "Nom dans GEP"},
    {"WinColonProfPrenomProfesseurGEPCourt", "Pré. GEP"},
    {"WinColonProfPrenomProfesseurGEPLong", "Prénom dans GEP"},
    {"WinColonTOPCourt", "TOP"},
    {"WinColonTOPLong", "Taux d'occupation"},
    {"WinColonProfMatierePrefCourt", "Mat. pr."},
    {"WinColonProfMatierePrefLong", "Matière préférée"},
    {"WinColonNomGroupeCourt", "Nom"},
    {"WinColonNomGroupeLong", "Nom du groupe"},
    {"WinColonEffCourt", "Eff."},
    {"WinColonEffLong", "Effectif"},
    {"WinColonEffSaisiCourt", "Eff. s."},
    {"WinColonEffSaisiLong", "Effectif saisi"},
    {"WinColonEffCalculeCourt", "Eff. c."},
    {"WinColonEffCalculeLong", "Effectif calculé"},
    {"WinColonNivCourt", "Niveau"},
    {"WinColonNivLong", "Niveau"},
    {"WinColonCalendrierCourt", "Découp."},
    {"WinColonCalendrierLong", "Découpage de l'année"},
    {"WinColonNomGroupeGEPCourt", "Nom GEP"},
    {"WinColonNomGroupeGEPLong", "Nom du groupe dans GEP"},
    {"WinColonNomContratCourt", "Contrat"},
    {"WinColonNomContratLong", "Contrat"},
    {"WinColonNomEleveCourt", "Nom"},
    {"WinColonNomEleveLong", "Nom de l'élève"},
    {"WinColonNaissanceCourt", "Né(e) le"},
    {"WinColonNaissanceLong", "Date de naissance"},
    {"WinColonSexeCourt", "Sexe"},
    {"WinColonSexeLong", "Sexe"},
    {"WinColonMajeurCourt", "Majeur"},
    {"WinColonMajeurLong", "Majeur"},
    {"WinColonNoNationCourt", "N° nat."},
    {"WinColonNoNationLong", "Numéro national"},
    {"WinColonFormationCourt", "Format."},
    {"WinColonFormationLong", "Formation"},
    {"WinColonOptionsCourt", "Options"},
    {"WinColonOptionsLong", "Options"},
    {"WinColonOption1Court", "Opt. 1"},
    {"WinColonOption1Long", "Option 1"},
    {"WinColonOption2Court", "Opt. 2"},
    {"WinColonOption2Long", "Option 2"},
    {"WinColonOption3Court", "Opt. 3"},
    {"WinColonOption3Long", "Option 3"},
    {"WinColonGroupesCourt", "Groupes"},
    {"WinColonGroupesLong", "Groupes"},
    {"WinColonDelegueCourt", "Délégué"},
    {"WinColonDelegueLong", "Délégué"},
    {"WinColonRegimeCourt", "Régime"},
    {"WinColonRegimeLong", "Régime"},
    {"WinColonRegimeSortieCourt", "Sortie"},
    {"WinColonRegimeSortieLong", "Régime de sortie"},
    {"WinColonNomClasseCourt", "Nom"},
    {"WinColonNomClasseLong", "Nom de la classe"},
    {"WinColonEffEleveCourt", "Eff. él."},
    {"WinColonEffEleveLong", "Nombre d'élèves"},
    {"WinColonMEFCourt", "MEF"},
    {"WinColonMEFLong", "MEF"},
    {"WinColonProfPrincipalCourt", "P. princ."},
    {"WinColonProfPrincipalLong", "Professeur principal"},
    {"WinColonHSCourt", "HS"},
    {"WinColonHSLong", "Heures supplémentaires"},
    {"WinColonTrouDemiHeureCourt", "Tr. 1/2h"},
    {"WinColonTrouDemiHeureLong", "Trous d'une demi-heure"},
    {"WinColonInfosCourt", "Infos"},
    {"WinColonInfosLong", "Informations"},
    {"WinColonNomDivisionGEPCourt", "Div. GEP"},
    {"WinColonNomDivisionGEPLong", "Nom de la division dans GEP"},
    {"WinColonNomEtablissementCourt", "Etab."},
    {"WinColonNomEtablissementLong", "Etablissement"},
    {"WinColonNomSalleCourt", "Nom"},
    {"WinColonNomSalleLong", "Nom de la salle"},
    {"WinColonSitesCourt", "Site"},
    {"WinColonSitesLong", "Site"},
    {"WinColonCapaciteCourt", "Capac."},
    {"WinColonCapaciteLong", "Capacité"},
    {"WinColonNombreCourt", "Nombre"},
    {"WinColonNombreLong", "Nombre de salles"},
};

// The titles of a name: a stem (keys "WinColon" + stem + "Court" / "Long"),
// or two whole keys.
struct TTitre {
  const char* Nom;
  // A stem gives both keys: "Duree" makes WinColonDureeCourt and WinColonDureeLong. When it is
  // null, CleCourt and CleLong must both be set, because TraduireTitresColonnes builds a
  // std::string from each of them.
  const char* Racine;
  const char* CleCourt = nullptr;
  const char* CleLong = nullptr;
};

// The order is free, since TraduireTitresColonnes sorts the titles before it searches them. A
// column without an entry, such as a placeholder, keeps the titles it has; three more columns get
// theirs directly in that function.
const TTitre Titres[] = {
    {"ColCoursDuree", "Duree"},
    {"ColCoursPeriodes", "Periodes"},
    {"ColCoursCalendrier", "Decoupage"},
    {"ColCoursFractionnable", "Fractionnable"},
    {"ColCoursFrequence", "Frequence"},
    {"ColCoursEtat", "Etat"},
    {"ColCoursRepartition", nullptr, "WinColonRepartitiononCourt", "WinColonRepartitionLong"},
    {"ColCoursCouleur", "Couleur"},
    {"ColCoursProf", "Prof"},
    {"ColCoursMatiere", "Matiere"},
    {"ColCoursClasse", "Classe"},
    {"ColCoursEffectif", "Effectif"},
    {"ColCoursGroupeAGenerer", "Groupe"},
    {"ColCoursSalle", "Salle"},
    {"ColCoursSite", "Site"},
    {"ColCoursInterclasse", "Interclasse"},
    {"ColCoursDiscipline", "Discipl"},
    {"ColCoursAlt", "Alt"},
    {"ColCoursMod", "Mod"},
    {"ColCoursPond", "Pond"},
    {"ColCoursJourHeure", "JH"},
    {"ColLibelleCours", "LibelleCours"},
    {"ColDateDerniereModifCours", "DateDerniereModif"},
    {"ColCoursNbPlacesPossibles", "NbPlacesLibres"},
    {"ColMatiereCouleur", "Couleur"},
    {"ColMatiereCode", "Code"},
    {"ColMatiereLibelle", "Libelle"},
    {"ColMatiereDiscipline", "Discipline"},
    {"ColMatiereEffectifParGroupe", "EffectifParGroupe"},
    {"ColMatiereFamille", "Famille"},
    {"ColLibelleMEF", "LibelleMEF"},
    {"ColCode1MEF", "Code1MEF"},
    {"ColCode2MEF", "Code2MEF"},
    {"ColNiveauMEF", "NiveauMEF"},
    {"ColEffectifMEF", "EffectifMEF"},
    {"ColEffectifMEFParClasse", "EffectifMEFParClasse"},
    {"ColProfCiv", "Civ"},
    {"ColProfNom", "NomProf"},
    {"ColProfPrenom", "Prenom"},
    {"ColProfFamille", "Famille"},
    {"ColProfAbreviation", "Abrev"},
    {"ColProfApp", "App"},
    {"ColProfOcc", "Occ"},
    {"ColProfTrouGlobal", nullptr, "WinColonTrouGlobalCourt", "WinColonTrouGlobal"},
    {"ColProfTrouCumul", "TrouCumul"},
    {"ColProfTrouDemiHeure", "DemiH"},
    {"ColProfTrou1h", nullptr, "WinColonTrou1hCourt", "WinColonTrou1hCourt"},
    {"ColProfTrouNh", "TrouNh"},
    {"ColProfCoursIsoles", "CoursIsoles"},
    {"ColProfDemiJour", "DemiJour"},
    {"ColProfPond", "HeurePond"},
    {"ColProfAHE", "AHE"},
    {"ColProfDecharge", "Decharge"},
    {"ColProfHSA", "HSA"},
    {"ColProfDisci", "Disci"},
    {"ColProfMh", "Mh"},
    {"ColProfPLG", "PLG"},
    {"ColProfDJT", "DJT"},
    {"ColProfTravDemi", "TravDemi"},
    {"ColProfSta", "Sta"},
    {"ColProfAbs", "Abs"},
    {"ColProfCns", "CNS"},
    {"ColInfosProf", nullptr, "WinColonInfosProf", "WinColonInfosProf"},
    {"ColProfHSMax", nullptr, "WinColonProfHSMax", "WinColonProfHSMaxLong"},
    {"ColProfRempPotentiel", "ProfRempPot"},
    {"ColProfHeuresP1", "ProfHeuresP1"},
    {"ColProfClasses", "ProfClasses"},
    {"ColProfEmail", "ProfEmail"},
    {"ColProfCodeGrade", "ProfCodeGrade"},
    {"ColProfDateGrade", "ProfDateGrade"},
    {"ColProfEchelonGrade", "ProfEchelonGrade"},
    {"ColProfDateEchelon", "ProfDateEchelon"},
    {"ColProfModAffectatuin", "ProfModAffectatuin"},
    {"ColProfDateAffectation", "ProfDateAffectation"},
    {"ColProfModService", "ProfModService"},
    {"ColProfDateInspection", "ProfDateInspection"},
    {"ColProfFonction", "ProfFonction"},
    {"ColProfNatureSupport", "ProfNatureSupport"},
    {"ColProfSupport", "ProfSupport"},
    {"ColProfCDS", "ProfCDS"},
    {"ColProfTOPRencontre", "ProfTOPRencontre"},
    {"ColProfNomEtPrenom", "ProfNomEtPrenom"},
    {"ColProfNomProfesseurGEP", "ProfNomProfesseurGEP"},
    {"ColProfPrenomProfesseurGEP", "ProfPrenomProfesseurGEP"},
    {"ColProfTOP", "TOP"},
    {"ColProfMatierePref", "ProfMatierePref"},
    {"ColGroupeNom", "NomGroupe"},
    {"ColGroupeEff", "Eff"},
    {"ColGroupeEffSaisi", "EffSaisi"},
    {"ColGroupeEffCalcule", "EffCalcule"},
    {"ColGroupeNiv", "Niv"},
    {"ColGroupeOcc", "Occ"},
    {"ColGroupeCalendrier", "Calendrier"},
    {"ColGroupeNomGroupeGEP", "NomGroupeGEP"},
    {"ColGroupeContrat", "NomContrat"},
    {"ColEleveNom", "NomEleve"},
    {"ColElevePrenom", "Prenom"},
    {"ColEleveNaissance", "Naissance"},
    {"ColEleveSexe", "Sexe"},
    {"ColEleveClasse", "Classe"},
    {"ColEleveMajeur", "Majeur"},
    {"ColEleveNoNation", "NoNation"},
    {"ColEleveFormation", "Formation"},
    {"ColEleveOptions", "Options"},
    {"ColEleveOption1", "Option1"},
    {"ColEleveOption2", "Option2"},
    {"ColEleveOption3", "Option3"},
    {"ColEleveGroupes", "Groupes"},
    {"ColEleveFamille", "Famille"},
    {"ColEleveDelegue", "Delegue"},
    {"ColEleveRegime", "Regime"},
    {"ColEleveRegimeSortie", "RegimeSortie"},
    {"ColClasseNom", "NomClasse"},
    {"ColClasseEff", "Eff"},
    {"ColClasseEffSaisi", "EffSaisi"},
    {"ColClasseEffCalcule", "EffEleve"},
    {"ColClasseNiv", "Niv"},
    {"ColClasseMEF", "MEF"},
    {"ColClasseMh", "Mh"},
    {"ColClasseOcc", "Occ"},
    {"ColClasseTOP", "TOP"},
    {"ColClasseCalendrier", "Decoupage"},
    {"ColClasseProfPrincipal", "ProfPrincipal"},
    {"ColClasseHS", "HS"},
    {"ColClasseTrouGlobal", "TrouGlobal"},
    {"ColClasseTrouCumul", "TrouCumul"},
    {"ColClasseTrouDemiHeure", "TrouDemiHeure"},
    {"ColClasseTrou1h", nullptr, "WinColonTrou1hCourt", "WinColonTrou1hCourt"},
    {"ColClasseTrouNh", "TrouNh"},
    {"ColClasseCoursIsoles", "CoursIsoles"},
    {"ColClasseDemiJour", "DemiJour"},
    {"ColClasseInfos", "Infos"},
    {"ColClasseDJT", "DJT"},
    {"ColClasseTravDemi", "TravDemi"},
    {"ColClasseNomDivisionGEP", "NomDivisionGEP"},
    {"ColClasseEtablissement", "NomEtablissement"},
    {"ColSalleNom", "NomSalle"},
    {"ColSalleSite", "Sites"},
    {"ColSalleEff", "Capacite"},
    {"ColSalleNb", "Nombre"},
    {"ColSalleOcc", "Occ"},
    {"ColSalleInfos", "Infos"},
};

// ---- The table

std::unique_ptr<TTableColonnes> table;
// Holds a copy only between CopierTableColonnes and RestaurerCopieTableColonnes.
std::unique_ptr<TTableColonnes> copie;

TColonneListe Modele(std::uint8_t groupe, std::uint8_t genre, std::string_view nom) {
  TColonneListe c;
  // Every byte is cleared first, so titles, options, rank and widths start as zeros and the
  // padding has a known content. This requires TColonneListe to stay a plain type, without virtual
  // functions or members that own memory.
  std::memset(&c, 0, sizeof c);
  c.GroupeDeTravail = groupe;
  // Even kinds are for the screen and odd ones for the print, so the flag follows from the kind
  // and the two cannot disagree.
  c.Impression = genre & 1;
  c.Genre = genre;
  c.Nom = nom;
  return c;
}

// Makes a screen record and a print record of each catalogue column in each work group: 153
// columns, hence 306 records per group. The order of the loops sets the record numbers, and
// through them the order in the settings file.
void RemplirParDefaut(TTableColonnes& t) {
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g)
    for (TTypeListe type : OrdreCreation) {
      const std::span<const TEntree> entrees = Entrees(type);
      const std::uint8_t genre = GenreDuType(type);
      for (std::size_t j = 0; j < entrees.size(); ++j) {
        // Both records of a column get the same ten widths, screen sizes and print together, so
        // they are worked out once outside the inner loop.
        const std::array<std::int32_t, 10> largeurs = LargeursParDefaut(type, j);
        for (std::uint8_t impression = 0; impression <= 1; ++impression) {
          TColonneListe c = Modele(g, static_cast<std::uint8_t>(genre + impression), entrees[j].Nom);
          // Sets the four low option bits, so a column starts available and shown.
          // TraduireTitresColonnes must run afterwards for the rules to take back what does not
          // apply.
          c.Options = 0x0F;
          // The catalogue position is the usual rank. The three tests below replace it where
          // another order is wanted: teachers on screen, courses in print and teachers in print.
          c.Rang = static_cast<std::int32_t>(j);
          if (!impression && type == TTypeListe::Professeurs) c.Rang = RangEcranProfesseur(g, j);
          if (impression && type == TTypeListe::Cours) c.Rang = RangImpressionCours(j);
          if (impression && type == TTypeListe::Professeurs)
            c.Rang = RangImpressionProfesseur(g, j);
          std::copy(largeurs.begin(), largeurs.end(), c.Largeurs);
          t.Inserer(c);
        }
      }
    }
}

// ---- Reading and writing the records

void Encoder(const TColonneListe& c, std::uint8_t* o) {
  // Clearing the record first gives the unused bytes and the ends of the short texts a fixed
  // content, so equal columns give equal bytes. Offsets are fixed by the file format: name at 3,
  // options at 34, titles at 35 and 44, rank at 88, and ten widths of 4 bytes from 92 to 131.
  // LireTableColonnes uses the same ones.
  std::memset(o, 0, TailleColonne);
  o[0] = c.GroupeDeTravail;
  o[1] = c.Impression;
  o[2] = c.Genre;
  OctetsFichier::EcrireTexte(o + 3, c.Nom);
  o[34] = c.Options;
  OctetsFichier::EcrireTexte(o + 35, c.TitreCourt);
  OctetsFichier::EcrireTexte(o + 44, c.TitreLong);
  // 85..87: the padding, zeros.
  OctetsFichier::Ecrire32(o + 88, static_cast<std::uint32_t>(c.Rang));
  for (int i = 0; i < 10; ++i)
    OctetsFichier::Ecrire32(o + 92 + 4 * i, static_cast<std::uint32_t>(c.Largeurs[i]));
}

// A width read from a file that no list could have given is not taken.
constexpr std::int32_t LargeurMaximale = 4096;
// 0 is accepted because the placeholders have it as their default width on screen.
bool LargeurValide(std::int32_t l) { return l >= 0 && l <= LargeurMaximale; }

// What a record of a file gives the record of the table that has its keys:
// the shown bit, the rank and the widths given (the others kept).
void Appliquer(std::uint8_t groupe, std::uint8_t genre, std::string_view nom,
               std::uint8_t options, std::int32_t rang, const std::int32_t* largeurs,
               int nombreLargeurs) {
  // A record whose column is not in the table is passed over, so a file can hold columns that no
  // longer exist, and reading adds none.
  TColonneListe* c = ChercherColonne(groupe, genre, nom);
  if (!c) return;
  // Only the shown bit comes from the file. Availability depends on the open base and the mode, so
  // the other bits stay as the rules left them.
  c->Options =
      static_cast<std::uint8_t>((c->Options & ~OptionAffichee) | (options & OptionAffichee));
  // The rank is taken as it was read, without a check; ParRang puts a negative one last.
  c->Rang = rang;
  // Widths are judged one by one: a bad value leaves that width as it was and does not stop the
  // others.
  for (int i = 0; i < nombreLargeurs; ++i)
    if (LargeurValide(largeurs[i])) c->Largeurs[i] = largeurs[i];
}

// ---- The content of the base the rules read

std::uint32_t NombreDeCalendriersBase() {
  // Without a handle the count is 0, so the rules can run before the table of calendars is open
  // and simply find nothing to show.
  return WinCalendrier::Unite().Handle() ? WinCalendrier::NombreDeCalendriers() : 0;
}
std::uint32_t NombreDePeriodesBase() {
  return WinPeriode::Unite().Handle() ? WinPeriode::NombreDePeriodes() : 0;
}

// The forced group set for the time of a rule, the previous one back after.
struct TGroupe {
  // Restoring the earlier value rather than 0 lets these objects be nested: with 3 forced outside,
  // an inner TGroupe(1) gives 3 back at its end. Copying is forbidden because a copy would restore
  // a second time. The object needs a name, since an unnamed one would end, and undo its effect,
  // on the same line.
  std::uint8_t Precedent;
  explicit TGroupe(std::uint8_t g) : Precedent(GroupeForce) { GroupeForce = g; }
  ~TGroupe() { GroupeForce = Precedent; }
  TGroupe(const TGroupe&) = delete;
  TGroupe& operator=(const TGroupe&) = delete;
};

// "May be shown" (bit 0), or with a mask.
void Dispo(std::uint8_t genre, std::string_view nom, bool valeur, std::uint8_t masque = 1) {
  // With the default mask only bit 0 changes. A column made unavailable therefore keeps its other
  // bits, and comes back as the user had it when the rule turns true again.
  DefinirOptionColonne(genre, nom, valeur, masque);
}
// The same for the screen kind and the print kind.
void DispoSP(std::uint8_t genre, std::string_view nom, bool valeur, std::uint8_t masque = 1) {
  // genre must be the screen kind, which is even. Given an odd one, the second call would reach
  // the screen kind of the next list type. AdapterProfesseurs, which gets either kind, uses Dispo
  // for that reason.
  Dispo(genre, nom, valeur, masque);
  Dispo(static_cast<std::uint8_t>(genre + 1), nom, valeur, masque);
}
void DispoSP(std::uint8_t genre, std::initializer_list<const char*> noms, bool valeur,
             std::uint8_t masque = 1) {
  for (const char* n : noms) DispoSP(genre, n, valeur, masque);
}
void Dispo(std::uint8_t genre, std::initializer_list<const char*> noms, bool valeur,
           std::uint8_t masque = 1) {
  for (const char* n : noms) Dispo(genre, n, valeur, masque);
}

void RestaurerColonnesListe(std::uint8_t genreListe) {
  // genreListe is a list number of the display framework, where courses are 7 and classes 3, not a
  // column kind. Only the list on display has its columns restored; the others are left alone.
  if (WinAffichage::GenreListeCourante() != genreListe) return;
  if (const auto liste = WinAffichage::InfosListe(genreListe).Liste) liste->RestaurerColonnes();
}

void Redisposer() {
  if (Services.RedisposerAffichageCourant)
    Services.RedisposerAffichageCourant();
}

// The search is by whole name after the cut to 30 characters, so a catalogue name longer than that
// would not be found. An unknown name gives 0, the same as the placeholder, and callers cannot
// tell the two apart.
std::uint8_t IndiceDans(std::span<const char* const> noms, std::string_view nom) {
  const std::string_view cle = nom.substr(0, 30);
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (cle == noms[i]) return static_cast<std::uint8_t>(i);
  return 0;
}

// The gap columns of the teachers and of the classes.
constexpr std::initializer_list<const char*> TrousProfesseurs = {
    "ColProfTrouGlobal", "ColProfTrouCumul",   "ColProfTrouDemiHeure", "ColProfTrou1h",
    "ColProfTrouNh",     "ColProfCoursIsoles", "ColProfDemiJour"};
// Unavailable in work groups 1 and 3. In group 4 the rules leave them alone, and
// RangsEcranProfesseurServices places all but ColProfCDS among the first twenty columns.
constexpr std::initializer_list<const char*> AdministratifsProfesseurs = {
    "ColProfCodeGrade",       "ColProfDateGrade",  "ColProfEchelonGrade",
    "ColProfDateEchelon",     "ColProfModAffectatuin", "ColProfDateAffectation",
    "ColProfModService",      "ColProfDateInspection", "ColProfFonction",
    "ColProfNatureSupport",   "ColProfSupport",    "ColProfCDS"};

// Sets the availability of the teacher columns for one kind, screen or print, in work groups 1, 3
// and 4; the other groups are not touched. Within a group the later calls win over the earlier
// ones, so their order is part of the rule.
void AdapterProfesseurs(std::uint8_t genre) {
  const bool ecran = (genre & 1) == 0;
  const bool consultation = WinFichier::EnConsultation();
  {
    TGroupe g(1);
    Dispo(genre,
          {"ColProfOcc", "ColProfPond", "ColProfHSA", "ColProfMh", "ColProfPLG", "ColProfDJT",
           "ColProfTravDemi", "ColProfAbs", "ColProfCns", "ColInfosProf", "ColProfHSMax",
           "ColProfRempPotentiel", "ColProfHeuresP1", "ColProfClasses", "ColProfEmail",
           "ColProfSalleRencontre", "ColProfTOPRencontre", "ColProfCivPrenomNom",
           "ColProfNomEtPrenom", "ColProfNomProfesseurGEP", "ColProfPrenomProfesseurGEP",
           "ColProfTOP"},
          false);
    Dispo(genre, TrousProfesseurs, false);
    Dispo(genre, AdministratifsProfesseurs, false);
  }
  {
    TGroupe g(3);
    Dispo(genre, {"ColProfRempPotentiel", "ColProfHeuresP1"}, false);
    // In consultation the address column on screen depends on a hook, and is unavailable while
    // that hook is not installed. Print and normal use keep the state the column had.
    if (consultation && ecran)
      Dispo(genre, "ColProfEmail",
            Services.CourrielEnConsultation &&
                Services.CourrielEnConsultation());
    Dispo(genre, {"ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfOcc", "ColProfApp"}, true);
    if (ecran) Dispo(genre, {"ColProfFamille", "ColProfAbreviation"}, true);
    // The two modes open different sets: the gap columns for statistics, the service and
    // constraint columns otherwise. Among the latter, three depend on not being in consultation.
    if (ModeStatistiques(0)) {
      Dispo(genre, TrousProfesseurs, true);
      // With one place per hour a gap of half an hour cannot occur, so all four bits are cleared
      // and the column can be neither offered nor shown. This must follow the line that makes the
      // gap columns available.
      if (WinPreference::InfosBaseCourante().PlacesParHeure == 1)
        Dispo(genre, "ColProfTrouDemiHeure", false, 0x0F);
    } else {
      Dispo(genre, {"ColProfPond", "ColProfHSA", "ColProfHSMax"}, !consultation);
      Dispo(genre,
            {"ColProfMh", "ColProfPLG", "ColProfDJT", "ColProfTravDemi", "ColProfAbs",
             "ColProfCns", "ColInfosProf", "ColProfAHE", "ColProfDecharge", "ColProfDisci",
             "ColProfSta"},
            true);
    }
    Dispo(genre, AdministratifsProfesseurs, false);
    Dispo(genre,
          {"ColProfSalleRencontre", "ColProfTOPRencontre", "ColProfCivPrenomNom",
           "ColProfNomEtPrenom", "ColProfNomProfesseurGEP", "ColProfPrenomProfesseurGEP"},
          false);
    // Outside the test on the mode, so ColProfDecharge and ColProfAHE are available in statistics
    // mode too, where the branch above does not set them.
    Dispo(genre, {"ColProfTOP", "ColProfDecharge", "ColProfAHE"}, true);
  }
  {
    TGroupe g(4);
    Dispo(genre,
          {"ColProfFamille", "ColProfAbreviation", "ColProfPond", "ColProfMatierePref",
           "ColProfHSA", "ColProfMh", "ColProfPLG", "ColProfDJT", "ColProfTravDemi", "ColProfAbs",
           "ColProfCns", "ColInfosProf", "ColProfHSMax", "ColProfRempPotentiel",
           "ColProfHeuresP1", "ColProfClasses", "ColProfEmail", "ColProfOcc",
           "ColProfSalleRencontre", "ColProfTOPRencontre", "ColProfCivPrenomNom",
           "ColProfNomEtPrenom", "ColProfNomProfesseurGEP", "ColProfPrenomProfesseurGEP",
           "ColProfTOP"},
          false);
    Dispo(genre, TrousProfesseurs, false);
    // The placeholder is withdrawn in print only; on screen it keeps its state.
    if (!ecran) Dispo(genre, "ColProfBidon", false);
    Dispo(genre, {"ColProfCiv", "ColProfDecharge", "ColProfAHE"}, true);
  }
}

}  // namespace

TColonneListe ModeleColonne(std::uint8_t groupe, std::uint8_t genre, std::string_view nom) {
  return Modele(groupe, genre, nom);
}

// ---- Catalogue

std::span<const char* const> Catalogue(TTypeListe type) {
  // Same cases as Entrees, but names only. The spans point to arrays that last as long as the
  // program, so callers may keep them.
  switch (type) {
    case TTypeListe::Cours:
      return NomsCours;
    case TTypeListe::Matieres:
      return NomsMatieres;
    case TTypeListe::Professeurs:
      return NomsProfesseurs;
    case TTypeListe::Groupes:
      return NomsGroupes;
    case TTypeListe::Classes:
      return NomsClasses;
    case TTypeListe::Eleves:
      return NomsEleves;
    case TTypeListe::MEF:
      return NomsMEF;
    case TTypeListe::Salles:
      return NomsSalles;
  }
  return {};
}

std::span<const char* const> CataloguePoles() { return NomsPoles; }

// Leaves room for two kinds per list type: the even number is the screen's and the next odd one
// the print's. A type of value 3 has kinds 6 and 7.
std::uint8_t GenreDuType(TTypeListe type) { return static_cast<std::uint8_t>(2 * static_cast<int>(type)); }

std::array<std::int32_t, 10> LargeursParDefaut(TTypeListe type, std::size_t indice) {
  // Entries 0 to 6 are the screen sizes, 7 and 8 stay 0 and 9 is the print: ColCoursDuree gives
  // 38, then 43 six times, 0, 0 and 30. An index past the catalogue gives ten zeros.
  std::array<std::int32_t, 10> l{};
  const std::span<const TEntree> e = Entrees(type);
  if (indice >= e.size()) return l;
  std::copy(e[indice].Largeurs.Ecran.begin(), e[indice].Largeurs.Ecran.end(), l.begin());
  l[9] = e[indice].Largeurs.Impression;
  return l;
}

// Course columns print in another order than on screen: ColCoursProf, index 11, prints at rank 7,
// while ColCoursEtat, index 7, goes to 18. Past the table the index itself is the rank.
std::int32_t RangImpressionCours(std::size_t indice) {
  return indice < RangsImpressionCours.size() ? RangsImpressionCours[indice]
                                              : static_cast<std::int32_t>(indice);
}

// In work group 4: the identity, the grade, the discipline, the assignment,
// the service, the inspection, the hours, the function, the status and the
// support, then every other column in catalogue order.
const std::array<std::int32_t, 53> RangsEcranProfesseurServices = [] {
  // The twenty names take ranks 0 to 19 in this order; the rest follow from 20 in catalogue order.
  // ColProfFamille, index 4, thus gets 20 and ColProfAbreviation 21, while ColProfApp, index 6,
  // already has 13 and is skipped.
  constexpr const char* Premiers[] = {
      "ColProfBidon",          "ColProfCiv",          "ColProfNom",
      "ColProfPrenom",         "ColProfCodeGrade",    "ColProfDateGrade",
      "ColProfEchelonGrade",   "ColProfDateEchelon",  "ColProfDisci",
      "ColProfModAffectatuin", "ColProfDateAffectation", "ColProfModService",
      "ColProfDateInspection", "ColProfApp",          "ColProfAHE",
      "ColProfDecharge",       "ColProfFonction",     "ColProfSta",
      "ColProfNatureSupport",  "ColProfSupport"};
  std::array<std::int32_t, 53> rangs;
  // -1 marks a column without a rank yet, which the second loop looks for; 0 would not do, as it
  // is the placeholder's real rank.
  rangs.fill(-1);
  std::int32_t rang = 0;
  // Each name must be in the catalogue: IndiceDans answers 0 for an unknown one, and the
  // placeholder would lose its rank to it.
  for (const char* nom : Premiers) rangs[IndiceDans(NomsProfesseurs, nom)] = rang++;
  for (std::int32_t& r : rangs)
    if (r < 0) r = rang++;
  return rangs;
}();

// Group 4 alone has an order of its own; elsewhere, and for an index past the table, the catalogue
// position is the rank.
std::int32_t RangEcranProfesseur(std::uint8_t groupe, std::size_t indice) {
  if (groupe != 4 || indice >= RangsEcranProfesseurServices.size())
    return static_cast<std::int32_t>(indice);
  return RangsEcranProfesseurServices[indice];
}

// In group 4 ColProfDisci, index 19, prints at rank 13. Other groups print in catalogue order. An
// index past the table gives 0 in group 4, but the index itself elsewhere.
std::int32_t RangImpressionProfesseur(std::uint8_t groupe, std::size_t indice) {
  if (groupe != 4) return static_cast<std::int32_t>(indice);
  return indice < RangsImpressionProfesseur.size() ? RangsImpressionProfesseur[indice] : 0;
}

std::uint8_t IndiceColonneCours(std::string_view nom) { return IndiceDans(NomsCours, nom); }
std::uint8_t IndiceColonneMatiere(std::string_view nom) { return IndiceDans(NomsMatieres, nom); }
std::uint8_t IndiceColonneMEF(std::string_view nom) { return IndiceDans(NomsMEF, nom); }
std::uint8_t IndiceColonneProfesseur(std::string_view nom) {
  return IndiceDans(NomsProfesseurs, nom);
}
std::uint8_t IndiceColonneClasse(std::string_view nom) { return IndiceDans(NomsClasses, nom); }
std::uint8_t IndiceColonneEleve(std::string_view nom) { return IndiceDans(NomsEleves, nom); }
std::uint8_t IndiceColonneGroupe(std::string_view nom) { return IndiceDans(NomsGroupes, nom); }
std::uint8_t IndiceColonneSalle(std::string_view nom) { return IndiceDans(NomsSalles, nom); }
std::uint8_t IndiceColonnePole(std::string_view nom) { return IndiceDans(NomsPoles, nom); }

// ---- The table

TTableColonnes* Table() { return table.get(); }
// Null unless a working copy has been taken and not yet ended.
TTableColonnes* CopieTable() { return copie.get(); }

// Replaces the current table, so pointers to the old one or to its columns are dead afterwards.
// Without Remplir the new table is empty, and the rules and the reading of settings then find no
// column to change.
void CreerTableColonnes(bool Remplir) {
  table = std::make_unique<TTableColonnes>();
  if (!Remplir) return;
  // The defaults, made once for the process and copied.
  static const TTableColonnes modele = [] {
    // Filling takes 306 insertions per work group, so it is done on the first call and copied on
    // later ones. The model has no titles and no rule applied to it: TraduireTitresColonnes has to
    // follow.
    TTableColonnes t;
    RemplirParDefaut(t);
    return t;
  }();
  *table = modele;
}

void LibererTableColonnes() { table.reset(); }

// Gives null without a table as well as for an unknown column, and the functions that change
// columns test it. Rules can thus be called at any time without creating anything.
TColonneListe* ChercherColonne(std::uint8_t groupe, std::uint8_t genre, std::string_view nom) {
  return table ? table->Article(table->Chercher(groupe, genre, nom)) : nullptr;
}

void DefinirOptionColonne(std::uint8_t genre, std::string_view nom, bool valeur,
                          std::uint8_t masque) {
  // The forced group wins over the current one. A rule meant for a given group must therefore hold
  // a TGroupe, or it would change whichever group the user is in.
  const std::uint8_t groupe = GroupeForce != 0 ? GroupeForce : WinAffichage::GroupeDeTravailCourant;
  TColonneListe* c = ChercherColonne(groupe, genre, nom);
  if (!c) return;
  // Only the bits of masque move. With options 0x0F, clearing mask 1 gives 0x0E, and setting it
  // again gives back 0x0F.
  if (valeur)
    c->Options = static_cast<std::uint8_t>(c->Options | masque);
  else
    c->Options = static_cast<std::uint8_t>(c->Options & ~masque);
}

void AfficherColonne(std::uint8_t genre, std::string_view nom, bool visible) {
  // Mask 0x03 sets or clears bits 0 and 1 together, in each work group. The display is laid out
  // again once after the loop instead of once per group.
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g) {
    TGroupe groupe(g);
    DefinirOptionColonne(genre, nom, visible, 0x03);
  }
  Redisposer();
}

// Puts the translated titles on the columns, then runs rules of availability. It serves at start,
// after the settings are read and in ColonnesParDefaut, so running it again must do no harm:
// titles are overwritten and ranks and widths are not touched.
void TraduireTitresColonnes() {
  if (!table) CreerTableColonnes(true);
  if (!table) return;
  // The titles by name, looked up once.
  struct TTitres {
    std::string Court, Long;
    bool Trouve = false;
  };
  // Titles are translated once each and then shared by the records of that name, which exist for
  // each work group and for both screen and print. The keys are views of the literals in Titres,
  // so they outlive this vector.
  std::vector<std::pair<std::string_view, TTitres>> titres;
  titres.reserve(std::size(Titres));
  for (const TTitre& t : Titres) {
    TTitres tt;
    tt.Court = Traduction::Traduire(t.Racine ? "WinColon" + std::string(t.Racine) + "Court"
                                             : std::string(t.CleCourt));
    tt.Long = Traduction::Traduire(t.Racine ? "WinColon" + std::string(t.Racine) + "Long"
                                            : std::string(t.CleLong));
    tt.Trouve = true;
    titres.emplace_back(t.Nom, std::move(tt));
  }
  // The binary search below needs this order; without the sort some names would be missed and keep
  // their old titles.
  std::sort(titres.begin(), titres.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto titre = [&](std::string_view nom) -> const TTitres* {
    auto it = std::lower_bound(titres.begin(), titres.end(), nom,
                               [](const auto& a, std::string_view n) { return a.first < n; });
    return it != titres.end() && it->first == nom ? &it->second : nullptr;
  };
  // Cut to 8 characters beforehand because it serves as both titles, so the long one is as short
  // as the other.
  const std::string export8 =
      ShortString<8>(Traduction::Traduire("WinColonColCoursStatusExportTamrel")).str();
  // The loop changes titles and options but no part of a key, so the index of the table stays
  // right.
  for (const std::uint32_t n : table->Numeros()) {
    TColonneListe& c = *table->Article(n);
    const std::string_view nom = c.Nom.vue();
    if (nom == "ColCoursBidon") {
      // The course placeholder is withdrawn entirely, whatever the default fill gave it. Having
      // lost its availability, it is not shown again by the functions that restore the defaults.
      c.Options = 0;
    } else if (nom == "ColCoursStatusExportTamrel") {
      c.TitreCourt = export8;
      c.TitreLong = export8;
    } else if (nom == "ColProfSalleRencontre") {
      c.TitreCourt = "Salle";
      c.TitreLong = "Salle";
    } else if (nom == "ColProfCivPrenomNom") {
      c.TitreCourt = "Nom";
      c.TitreLong = "Nom";
    } else if (const TTitres* t = titre(nom)) {
      c.TitreCourt = t->Court;
      c.TitreLong = t->Long;
    }
  }
  // The rules come after the titles and each sets its own work group. AdapterColonnesPeriodes and
  // AdapterColonnesCalendriers are not among them and need their own call when calendars or
  // periods change.
  AdapterColonnesCours();
  AdapterColonnesMatieres();
  AdapterColonnesProfesseurs();
  AdapterColonnesGroupes();
  AdapterColonnesClasses();
  AdapterColonnesEleves();
  AdapterColonnesSites();
  AdapterColonneInterclasse();
}

// ---- Rules of availability

bool SitesAffichables() {
  // One site is not worth a column unless the establishment's setting asks for it: two sites show
  // it, one site shows it only with the setting on. The handle is tested first, so the count is
  // asked only of an open table.
  return WinParametreEtablissementSites::SitesEnService() ||
         (WinSite::Unite().Handle() && WinSite::NombreDeSites() > 1);
}

// The site columns of the courses and of the rooms change in each work group, on screen and in
// print, since sites belong to the base and not to a task. The list, 6 for the rooms, and the
// display are told once the options are set.
void AdapterColonnesSites() {
  const bool sites = SitesAffichables();
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g) {
    TGroupe groupe(g);
    DispoSP(GenreCours, "ColCoursSite", sites);
    DispoSP(GenreSalles, "ColSalleSite", sites);
  }
  if (Services.AfficherColonneListe)
    Services.AfficherColonneListe(6, "ColSalleSite", sites, sites);
  Redisposer();
}

// The period columns are of use as soon as there is something to choose: two calendars, or one
// with at least two periods. One calendar with a single period hides them, and so does a base with
// no calendar.
void AdapterColonnesPeriodes() {
  const std::uint32_t calendriers = NombreDeCalendriersBase();
  const bool periodes = calendriers > 1 || (calendriers == 1 && NombreDePeriodesBase() > 1);
  {
    TGroupe g(3);
    DispoSP(GenreCours, {"ColCoursPeriodes", "ColCoursFractionnable"}, periodes);
  }
  // Called after the block has closed, so GroupeForce is back to its former value when the list
  // restores its columns.
  RestaurerColonnesListe(7);
}

// The division of the year is worth a column only from two calendars on. Only work group 3 is
// concerned.
void AdapterColonnesCalendriers() {
  const bool calendriers = NombreDeCalendriersBase() > 1;
  {
    TGroupe g(3);
    DispoSP(GenreCours, "ColCoursCalendrier", calendriers);
    DispoSP(GenreClasses, "ColClasseCalendrier", calendriers);
    DispoSP(GenreGroupes, "ColGroupeCalendrier", calendriers);
  }
  // Classes, groups and courses, the three lists whose columns changed. At most one of them is the
  // current list, so at most one is restored.
  for (int liste : {3, 5, 7}) RestaurerColonnesListe(static_cast<std::uint8_t>(liste));
}

// Either of the two breaks is enough for the column to be available. Only the screen kind changes
// here, hence Dispo and not DispoSP.
void AdapterColonneInterclasse() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const bool interclasse = infos.RecreationActive[0] != 0 || infos.RecreationActive[1] != 0;
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g) {
    TGroupe groupe(g);
    Dispo(GenreCours, "ColCoursInterclasse", interclasse);
  }
  Redisposer();
}

// Changes the options without laying the display out again, which is left to the caller.
// AdapterColonnesCours sets the same column to available in work group 3, so a call to it
// afterwards undoes a false given here for that group.
void AdapterColonneGroupeAGenerer(bool valeur) {
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g) {
    TGroupe groupe(g);
    DispoSP(GenreCours, "ColCoursGroupeAGenerer", valeur);
  }
}

void AdapterColonnesCours() {
  // Declared at the top and not in a block, so group 3 holds until the function returns.
  TGroupe g(3);
  Dispo(static_cast<std::uint8_t>(GenreCours + 1), {"ColCoursEtat", "ColCoursCouleur"}, false);
  DispoSP(GenreCours, {"ColCoursGroupeAGenerer", "ColCoursStatusExportTamrel"}, true);
}

void AdapterColonnesMatieres() {
  {
    // The inner block gives the group back before 3 is forced. In group 2 only the screen kind
    // changes, in group 3 both do.
    TGroupe g(2);
    Dispo(GenreMatieres, {"ColMatiereDiscipline", "ColMatiereEffectifParGroupe"}, false);
  }
  TGroupe g(3);
  DispoSP(GenreMatieres, {"ColMatiereDiscipline", "ColMatiereEffectifParGroupe"}, false);
}

void AdapterColonnesProfesseurs() {
  AdapterProfesseurs(GenreProfesseurs);
  AdapterProfesseurs(GenreProfesseurs + 1);
}

void AdapterColonnesGroupes() {
  TGroupe g(3);
  DispoSP(GenreGroupes, "ColGroupeEff", false);
  DispoSP(GenreGroupes, {"ColGroupeEffSaisi", "ColGroupeEffCalcule"}, true);
  DispoSP(GenreGroupes, "ColGroupeNomGroupeGEP", false);
  // The contract column needs all of these at once. The hook is tested before it is called and the
  // handle before the establishment is read, so the order of the tests must be kept; a missing
  // hook hides the column.
  const bool contrat = Services.ServicesSTSActifs &&
                       Services.ServicesSTSActifs() &&
                       WinEtablissement::Unite().Handle() &&
                       WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2 &&
                       WinEtablissement::StatutEtablissementPrincipal() == 1;
  DispoSP(GenreGroupes, "ColGroupeContrat", contrat);
}

void AdapterColonnesClasses() {
  TGroupe g(3);
  // When pupils are managed, the single head count gives way to two, the one entered and the one
  // worked out. The two settings are opposites, so either one column or the pair is available.
  const bool eleves = WinPreference::InfosBaseCourante().GererEleves != 0;
  DispoSP(GenreClasses, "ColClasseEff", !eleves);
  DispoSP(GenreClasses, {"ColClasseEffSaisi", "ColClasseEffCalcule"}, eleves);
  DispoSP(GenreClasses, {"ColClasseMh", "ColClasseOcc", "ColClasseTOP", "ColClasseHS"}, true);
  DispoSP(GenreClasses, {"ColClasseNomDivisionGEP", "ColClasseDJT", "ColClasseTravDemi"}, false);
  DispoSP(GenreClasses, "ColClasseMEF", true);
  // Mask 3 sets bit 1 along with bit 0 for these two columns, where the other calls here change
  // bit 0 alone.
  DispoSP(GenreClasses, {"ColClasseNiv", "ColClasseProfPrincipal"}, true, 3);
  if (ModeStatistiques(2)) {
    DispoSP(GenreClasses,
            {"ColClasseTrouGlobal", "ColClasseTrouCumul", "ColClasseTrouDemiHeure",
             "ColClasseTrou1h", "ColClasseTrouNh", "ColClasseCoursIsoles", "ColClasseDemiJour"},
            true);
    // In statistics mode the printed list gives up these columns, while the screen keeps them. It
    // must come after the lines above, which would make them available again.
    Dispo(static_cast<std::uint8_t>(GenreClasses + 1),
          {"ColClasseMh", "ColClasseHS", "ColClasseEff", "ColClasseEffSaisi",
           "ColClasseEffCalcule"},
          false);
  }
  DispoSP(GenreClasses, "ColClasseEtablissement",
          WinEtablissement::Unite().Handle() && WinEtablissement::EstMultiEtablissement());
}

void AdapterColonnesEleves() {
  TGroupe g(3);
  // Starts at 1 to leave the placeholder out. Entries 1 to 13 change on screen only; the two
  // columns of the next line change in print as well.
  for (std::size_t i = 1; i <= 13; ++i) Dispo(GenreEleves, NomsEleves[i], true);
  DispoSP(GenreEleves, {"ColEleveRegime", "ColEleveRegimeSortie"}, true);
}

// ---- Defaults

void RetablirColonnesParDefaut(std::initializer_list<std::uint8_t> groupes, std::uint16_t genres) {
  // Without a table there is nothing to restore. An empty list of groups means each work group,
  // and genres equal to 0 each list kind. Only the screen records are restored here;
  // RetablirColonnesImpressionParDefaut does those of the print.
  if (!table) return;
  // The list kinds of the display framework and their list types, in the
  // order the columns are put back.
  constexpr std::array<std::pair<int, TTypeListe>, 8> Ordre{
      std::pair{1, TTypeListe::Matieres}, std::pair{7, TTypeListe::Cours},
      std::pair{2, TTypeListe::Professeurs}, std::pair{5, TTypeListe::Groupes},
      std::pair{3, TTypeListe::Classes},  std::pair{4, TTypeListe::Eleves},
      std::pair{6, TTypeListe::Salles},   std::pair{8, TTypeListe::MEF}};
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g) {
    if (groupes.size() != 0 && std::find(groupes.begin(), groupes.end(), g) == groupes.end())
      continue;
    for (const auto& [bit, type] : Ordre) {
      // Bit n of genres stands for list kind n of the display framework, not for a column kind:
      // courses (7) and classes (3) together are 0x80 + 0x08 = 0x88.
      if (genres != 0 && (genres & (1u << bit)) == 0) continue;
      const std::span<const char* const> noms = Catalogue(type);
      for (std::size_t j = 0; j < noms.size(); ++j) {
        TColonneListe* c = ChercherColonne(g, GenreDuType(type), noms[j]);
        if (!c) continue;
        // Only an available column is shown again. One that a rule has withdrawn keeps its shown
        // bit as it is, so restoring the defaults cannot bring it on screen.
        if (c->Options & OptionAffichable) c->Options |= OptionAffichee;
        c->Rang = type == TTypeListe::Professeurs ? RangEcranProfesseur(g, j)
                                                  : static_cast<std::int32_t>(j);
        const auto l = LargeursParDefaut(type, j);
        // The ten widths are replaced together, including the one for the print that this screen
        // record also carries.
        std::copy(l.begin(), l.end(), c->Largeurs);
      }
    }
  }
}

// Takes no choice of group or list: the print records of every work group are restored. As on
// screen, availability is read and not changed, so the rules must have run before.
void RetablirColonnesImpressionParDefaut() {
  if (!table) return;
  constexpr std::array<TTypeListe, 8> Ordre{
      TTypeListe::Matieres, TTypeListe::Cours,   TTypeListe::Professeurs, TTypeListe::Groupes,
      TTypeListe::Classes,  TTypeListe::Eleves, TTypeListe::Salles,      TTypeListe::MEF};
  for (std::uint8_t g = 1; g <= NombreGroupesDeTravail; ++g)
    for (TTypeListe type : Ordre) {
      const std::span<const char* const> noms = Catalogue(type);
      for (std::size_t j = 0; j < noms.size(); ++j) {
        TColonneListe* c =
            ChercherColonne(g, static_cast<std::uint8_t>(GenreDuType(type) + 1), noms[j]);
        if (!c) continue;
        if (c->Options & OptionAffichable) c->Options |= OptionAffichee;
        c->Rang = type == TTypeListe::Professeurs ? RangImpressionProfesseur(g, j)
                                                   : static_cast<std::int32_t>(j);
        const auto l = LargeursParDefaut(type, j);
        std::copy(l.begin(), l.end(), c->Largeurs);
      }
    }
}

// The rules have to run first, because the two functions that follow show only the columns those
// rules left available. Registered by Initialiser as the default action of the settings section.
void ColonnesParDefaut() {
  TraduireTitresColonnes();
  RetablirColonnesParDefaut();
  RetablirColonnesImpressionParDefaut();
}

void AppliquerModeStatistiques(std::uint8_t genre, bool statistiques,
                               std::span<const char* const> colonnesStatistiques,
                               std::span<const char* const> colonnesCaracteristiques) {
  // The two sets trade places: one is shown when the other is hidden. Only the shown bit moves, so
  // whether a column may be shown at all stays with the rules. It applies to the forced group, or
  // to the current one.
  for (const char* n : colonnesStatistiques) DefinirOptionColonne(genre, n, statistiques, OptionAffichee);
  for (const char* n : colonnesCaracteristiques)
    DefinirOptionColonne(genre, n, !statistiques, OptionAffichee);
}

// A kind past the end of the stored settings counts as off. The rules here ask for 0 for the
// teachers and 2 for the classes.
bool ModeStatistiques(std::uint8_t genre) {
  const auto& s = WinParametreUtilisateur::Parametres().StatistiquesListes;
  return genre < s.size() && s[genre] != 0;
}

// ---- The section of the settings file

bool EcrireTableColonnes(std::ostream* flux) {
  // No stream means nothing to write and counts as success, in the same way as in the reading.
  if (!flux) return true;
  std::uint8_t n[4];
  // The count comes before the records and is all the reader has to find the end of the section,
  // so it must equal the number of records the loop writes. Without a table a count of 0 is still
  // written, which keeps the section readable.
  OctetsFichier::Ecrire32(n, table ? table->Nombre() : 0);
  // A write that fails ends the section: a file written short is never
  // taken for a whole one.
  if (!FIO::Services.ProcEcrireBloc(*flux, n, 4)) return false;
  if (!table) return true;
  std::uint8_t o[TailleColonne];
  for (const std::uint32_t numero : table->Numeros()) {
    Encoder(*table->Article(numero), o);
    if (!FIO::Services.ProcEcrireBloc(*flux, o, TailleColonne)) return false;
  }
  return true;
}

// Reads a section over the table in place: columns that the file does not name keep their current
// settings. False means the stream ended or failed; the records applied before that point stay
// applied.
bool LireTableColonnes(std::istream* flux, bool avant11, bool avant12020) {
  if (!flux) return true;
  if (!table) CreerTableColonnes(true);
  std::uint8_t n[4];
  if (!FIO::Services.ProcLireBloc(*flux, n, 4)) return false;
  const std::uint32_t nombre = OctetsFichier::Lire32(n);
  std::uint8_t o[TailleColonne];
  for (std::uint32_t i = 0; i < nombre; ++i) {
    // Files of that age have records of 112 bytes whose content is not used, but they must still
    // be read so that the stream stands at the end of the section: 200 records move it on by 22400
    // bytes.
    if (avant11) {
      if (!FIO::Services.ProcLireBloc(*flux, o, 112)) return false;
      continue;
    }
    if (!FIO::Services.ProcLireBloc(*flux, o, TailleColonne)) return false;
    std::int32_t largeurs[10];
    for (int k = 0; k < 10; ++k)
      largeurs[k] = static_cast<std::int32_t>(OctetsFichier::Lire32(o + 92 + 4 * k));
    const ShortString<30> nom = OctetsFichier::LireTexte<30>(o + 3);
    // Byte 1, the print flag, is not used, since the parity of the kind in byte 2 already tells
    // it. The titles are not taken either; they come from the translation.
    Appliquer(o[0], o[2], nom.vue(), o[34], static_cast<std::int32_t>(OctetsFichier::Lire32(o + 88)),
              largeurs, 10);
  }
  // Has to follow the loop, because a record from the file would otherwise set the shown bit back
  // to what it held.
  if (avant12020)
    if (TColonneListe* c = ChercherColonne(3, GenreEleves, "ColEleveSexe"))
      c->Options |= OptionAffichee;
  return true;
}

// Old kinds 1 to 9 keep their number and 10 to 13 move up by two, as 10 and 11 have no old
// equivalent: 11 becomes 13. Any other value gives 0.
std::uint8_t ConvertirGenreAncien(std::uint8_t genre) {
  if (genre >= 1 && genre <= 9) return genre;
  if (genre >= 10 && genre <= 13) return static_cast<std::uint8_t>(genre + 2);
  return 0;
}

// Reads nombre records of an older layout, whose size and offsets depend on the file's version.
// The caller has already read the count. A record cut short ends the reading with false, and those
// before it stay applied.
bool LireColonnesAncienFormat(std::istream& flux, std::uint32_t nombre, std::uint32_t version,
                              std::uint32_t sousVersion) {
  if (!table) CreerTableColonnes(true);
  // Compares version and sub-version as a pair: for (8, 5), version 8.4 is earlier, 8.5 and 9.0
  // are not.
  const auto avant = [&](std::uint32_t v, std::uint32_t s) {
    return version < v || (version == v && sousVersion < s);
  };
  // The sizes agree with the offsets below, as eight widths of 4 bytes close each record: 76 + 32
  // = 108 before 9.0, and 80 + 32 = 112 from then on.
  const std::size_t taille = avant(9, 0) ? 108 : 112;
  std::uint8_t o[112];
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (OctetsFichier::LireOctets(flux, o, taille) != taille) return false;
    // Tested after the read, so that the record is consumed even though its content is dropped.
    if (avant(8, 5)) continue;
    const bool ancien = avant(9, 0);
    const std::uint8_t genre = ancien ? ConvertirGenreAncien(o[2]) : o[2];
    const std::size_t rang = ancien ? 64 : 68;
    const std::size_t largeurs = ancien ? 76 : 80;
    std::int32_t l[8];
    for (int k = 0; k < 8; ++k)
      l[k] = static_cast<std::int32_t>(OctetsFichier::Lire32(o + largeurs + 4 * k));
    const ShortString<30> nom = OctetsFichier::LireTexte<30>(o + 3);
    // Only eight widths exist in these records, so the last two of a column, the print width among
    // them, keep the values they had.
    Appliquer(o[0], genre, nom.vue(), o[34],
              static_cast<std::int32_t>(OctetsFichier::Lire32(o + rang)), l, 8);
  }
  return true;
}

// ---- The working copy

void CopierTableColonnes() {
  // A full copy, so changes to the table do not reach it. Without a table any earlier copy is
  // dropped, and there is then nothing to go back to.
  copie = table ? std::make_unique<TTableColonnes>(*table) : nullptr;
}

// With true the copy becomes the table and the changes made since are lost, along with pointers to
// columns of the replaced table. With false the changes stay. The copy ends in both cases, so a
// second call does nothing.
void RestaurerCopieTableColonnes(bool restaurer) {
  if (restaurer && copie) table = std::move(copie);
  copie.reset();
}

// ---- Module

namespace {

bool LireSection(std::istream& flux) {
  // The version of the file must be known before this runs, as it decides whether the records are
  // used or skipped and whether the sex column of the pupils is shown.
  const TypeVersion& v = WinParametreUtilisateur::VersionLue();
  return LireTableColonnes(&flux, Version::EstAnterieure(v, {11}),
                           Version::EstAnterieure(v, {12, 0, 2, 0}));
}

bool EcrireSection(std::ostream& flux) { return EcrireTableColonnes(&flux); }

}  // namespace

// The order counts: texts are registered before they are translated, no group is forced while the
// rules run, and the table exists before titles are put on it. The settings section is declared
// last, once the table can receive what is read.
void Initialiser() {
  Crochets::Declarer("WinColon::Services", "zem_ui_lists", Services,
                     {
                         ZEM_CROCHET(TServices, RedisposerAffichageCourant, "FicTaill"),
                         ZEM_CROCHET(TServices, AfficherColonneListe, "WinCustomFicheListe"),
                         ZEM_CROCHET_PROVISOIRE(TServices, CourrielEnConsultation),
                         ZEM_CROCHET_PROVISOIRE(TServices, ServicesSTSActifs),
                     });
  Traduction::AjouterTextes(Textes);
  GroupeForce = 0;
  CreerTableColonnes(true);
  TraduireTitresColonnes();
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Colonnes,
                                          {&LireSection, &EcrireSection, &ColonnesParDefaut});
  // Runs the titles and rules again after each reading, so that the options just read are brought
  // into line with the base and the mode.
  WinParametreUtilisateur::DefinirApresLecture(WinParametreUtilisateur::TSection::Colonnes,
                                               &TraduireTitresColonnes);
}

// The section is withdrawn before the table is freed: a late reading would otherwise create the
// table anew, as LireTableColonnes does when there is none. The working copy is dropped without
// being restored.
void Finaliser() {
  Services = {};
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Colonnes, {});
  WinParametreUtilisateur::DefinirApresLecture(WinParametreUtilisateur::TSection::Colonnes, {});
  RestaurerCopieTableColonnes(false);
  LibererTableColonnes();
  GroupeForce = 0;
}

}  // namespace WinColon
}  // namespace zem
