/*
 * Works out and prints the teaching team of a printed resource or student: the teachers, their
 * subjects and their weekly durations. Two module-wide stores carry the data, the hours in seconds
 * and the list of lines, and both are filled by walking the courses reached from the resource.
 * Printing takes two calls in order: a measuring call builds the list and returns the bottom
 * position, then a drawing call reuses that list and drops it. The hours are rebuilt in each of
 * the two calls. Callers can also walk one teacher's subjects, where a shared current record tells
 * the label and duration functions what to read.
 */
#include "print/framework/WinPrLSp.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/Garde.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "ui/courses/WinPreci.h"

namespace zem::WinPrLSp {
namespace {

namespace RCR = WinRelationCoursRessource;
using WinDomaine::AnneeComplete;

// The rank, not the teacher's number, is kept so that records of one subject follow the order of
// the teachers.
struct TCle {
  std::string Matiere;
  std::uint32_t Rang = 0;
};
// Subjects come first, so one teacher's records are scattered through the map and reading them
// takes a full scan. Two labels that compare as equal share a key when the rank is the same, and
// their hours add up.
struct TOrdreCle {
  bool operator()(const TCle& a, const TCle& b) const {
    const int c = ComparerTexteLocale(a.Matiere, b.Matiere, false);
    return c != 0 ? c < 0 : a.Rang < b.Rang;
  }
};

// The hours store and the record the walks stand on.
std::optional<std::map<TCle, std::int64_t, TOrdreCle>> heures;
// Points into a node of the hours map, which stays valid while records are added but not once the
// map is rebuilt or dropped. It keeps the last record visited after a walk ends.
const std::pair<const TCle, std::int64_t>* courante = nullptr;

// The list store, by (subject, teacher), or by teacher alone where the
// first subject met stays.
std::optional<std::map<TCle, TLigneEquipe, TOrdreCle>> liste;
// Set by the measuring call and read again by the drawing call. It must not change while the list
// holds records, or keys of both forms would mix in one map.
bool listeParMatiere = true;
TCle CleListe(const std::string& matiere, std::uint32_t rang) {
  return listeParMatiere ? TCle{matiere, rang} : TCle{std::string(), rang};
}

// The team is printed without its hours.
bool SansHeures() {
  // The modulo keeps the index within the four slots of the setting.
  return WinPParm::ParametresImpressionEmploiDuTemps.SansClassePedaHoraire[WinPParm::GenreImpressionCourant % 4] != 0;
}

std::uint32_t Rang(std::uint32_t professeur) {
  return WinRessource::RangRessource(TGenreRessource::Professeur, professeur);
}
std::uint32_t ProfesseurDeRang(std::uint32_t rang) {
  return WinRessource::NumeroRessourceDeRang(TGenreRessource::Professeur, rang);
}

std::string EnDuree(std::int64_t secondes) {
  // Sums are held in 64 bits; the clamp brings them within 32 bits before the cast, so a huge
  // total shows as the limit rather than wrapping.
  const auto s = static_cast<std::int32_t>(std::clamp<std::int64_t>(secondes, -0x7FFFFFFF, 0x7FFFFFFF));
  return TCustomTime::DureeEnChaine(TCustomTime::MinutesEnHeures(s, true), false,
                                    !Times::Reglages().SaisieEnMinutes);
}

// An unknown subject number gives an empty label. Such a record still counts in a teacher's total
// but is skipped when his subjects are walked.
std::string LibelleMatiere(std::uint32_t matiere) {
  const TMatiere* m = WinMatiere::Unite().Vue().Si(matiere);
  return m ? m->Libelle.str() : std::string();
}

// The teachers who take the resource in the course over its weeks, in
// teacher-number order, each with the subject he teaches it there.
struct TEnseignant {
  std::uint32_t Professeur = 0;
  std::string Matiere;
};
std::vector<TEnseignant> Enseignants(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                                     const TypeDomaineHebdomadaire& semaines) {
  TListesRessources associes;
  WinPreci::RessourcesAssociees(tiaProfesseurs, cours, ressource, genre, semaines, associes);
  std::vector<TEnseignant> r;
  for (const std::uint32_t p : associes.Ressources[RCR::Professeur])
    r.push_back({p, LibelleMatiere(WinPreci::MatiereAssociee(RCR::Professeur, cours, p, semaines))});
  return r;
}

// The courses of the resource and of the resources linked to it (a class's
// parts, a part's class), each with the resource it was reached through;
// parents are left to their children.
struct TCoursAtteint {
  std::uint32_t Cours;
  std::uint8_t Genre;
  std::uint32_t Ressource;
};
void AjouterCoursDe(std::uint8_t genre, std::uint32_t ressource, WinParcoursRessource::TLiens liens,
                    std::vector<TCoursAtteint>& atteints) {
  WinParcoursRessource::ParcourirRessourcesLieesDe(
      GenreDe(genre), ressource,
      [&](TInfosRessourceParcourue& v) {
        // The course is read from the course unit's current position inside this walk, so the
        // callers that start it hold a position guard on that unit.
        RCR::ParcourirCoursDeRessource(
            OctetDe(v.Genre), v.Numero, WinCours::Enseignement,
            [&](void*) {
              if (WinCours::Unite().Tampon()->Parente != WinCours::CoursPereDeFils)
                atteints.push_back({WinCours::Unite().NumeroCourant(), OctetDe(v.Genre), v.Numero});
              return false;
            },
            nullptr, false, false, false, AnneeComplete);
        return false;
      },
      nullptr, liens);
}
// A class also reaches its members and a part the class around it; another genre sets neither
// link. The same course can come back several times through different resources, and each caller
// removes the repeats in its own way.
std::vector<TCoursAtteint> CoursAtteints(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<TCoursAtteint> atteints;
  WinParcoursRessource::TLiens liens;
  liens.Membres = genre == RCR::Classe;
  liens.Englobant = genre == RCR::PartieDeClasse;
  AjouterCoursDe(genre, ressource, liens, atteints);
  return atteints;
}

// True only when the course is linked to parts and the given one is not among them. For part 5,
// links to parts 4 and 6 give true, links to 4 and 5 give false, and a course with no part gives
// false.
bool LieAUneAutrePartie(std::uint32_t cours, std::uint32_t partie) {
  bool autre = false;
  for (const std::uint32_t r : RCR::RelationsDuCours(cours, RCR::PartieDeClasse)) {
    const TRelationCoursRessource* l = RCR::Unite().Vue().Si(r);
    if (!l) continue;
    if (l->Ressource == partie) return false;
    autre = true;
  }
  return autre;
}

// Adds the records of every subject, those with an empty label included, and gives 0 when there is
// no store.
std::int64_t SommeDuRang(std::uint32_t rang) {
  std::int64_t s = 0;
  if (heures)
    for (const auto& [c, secondes] : *heures)
      if (c.Rang == rang) s += secondes;
  return s;
}

// Visits the records of one teacher in subject order, making each one current before calling the
// action. An action that returns true stops the walk, and the result is then true. The action must
// not rebuild or drop the hours store, since the loop is standing in it. Rank 0 stands for no
// teacher and visits nothing.
bool Parcourir(std::uint32_t rang, const TActionMatiere& action, void* donnees) {
  if (!heures || rang == 0) return false;
  for (const auto& e : *heures) {
    if (e.first.Rang != rang || e.first.Matiere.empty()) continue;
    courante = &e;
    if (action(donnees)) return true;
  }
  return false;
}

// Counts by walking, so it also moves the current record; calling it from within another walk's
// action changes what the label and duration functions return.
std::int32_t Nombre(std::uint32_t rang) {
  std::int32_t n = 0;
  Parcourir(rang, [&](void*) { return ++n, false; }, nullptr);
  return n;
}

TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }
void Gras(bool gras) { ZemPrinter().GetCanvas().Font.setBold(gras); }

std::string NomProfesseur(std::uint32_t rang) {
  const std::uint32_t p = ProfesseurDeRang(rang);
  // The name is read from the teacher the unit stands on, so the unit is moved under a guard. A
  // teacher who cannot be reached gives an empty name.
  TGardePosition garde(WinProfesseur::Unite());
  std::string nom;
  if (WinProfesseur::Unite().AllerA(p)) WinPrUtl::NomRessourceImprime(RCR::Professeur, nom);
  return nom;
}

// The line feeds after the last record: one more when the last row is
// incomplete or there is one column, then one in every case.
std::int32_t Fin(std::int32_t y, std::size_t n, std::int32_t colonnes, std::int32_t hauteurLigne) {
  if (n % static_cast<std::size_t>(colonnes) != 0 || colonnes == 1) y += hauteurLigne;
  return y + hauteurLigne;
}

}  // namespace

// Replaces any earlier store, so the current record has to be cleared with it or it would point to
// freed memory.
void CreerHeuresEquipe() {
  heures.emplace();
  courante = nullptr;
}
void DetruireHeuresEquipe() {
  heures.reset();
  courante = nullptr;
}

void AjouterHeures(const std::string& Matiere, std::uint32_t Professeur, std::int32_t Secondes) {
  // Adding 0 seconds still creates the record, which is how a subject can be listed for a teacher
  // without adding to his duration.
  if (!heures) CreerHeuresEquipe();
  (*heures)[TCle{Matiere, Rang(Professeur)}] += Secondes;
}

void AjouterCoursAuxHeures(std::uint32_t Cours, std::uint32_t Ressource, std::uint8_t Genre,
                           std::uint8_t Mode, std::uint32_t PartieDemandee) {
  TCours c{};
  if (!WinCours::Unite().CopierArticle(Cours, &c) || c.Parente == WinCours::CoursPereDeFils) return;
  // The weeks are those in which this resource takes part in the course; they decide both which
  // teachers are found and how many seconds count.
  const TypeDomaineHebdomadaire semaines = RCR::SemainesRessourceDansCours(Genre, Ressource, Cours, AnneeComplete);
  // Outside mode 2, a course linked only to parts other than the requested one keeps its teachers
  // and subjects but brings 0 seconds.
  const bool compte = Mode == 2 || !LieAUneAutrePartie(Cours, PartieDemandee);
  for (const TEnseignant& e : Enseignants(Cours, Ressource, Genre, semaines))
    AjouterHeures(e.Matiere, e.Professeur,
                  compte ? WinRelationAlternancePeriodeCalendrier::SecondesDuLien(c, semaines, AnneeComplete) : 0);
}

// Starts from an empty store on each call, so hours added earlier are lost.
void RemplirHeuresEquipe(std::uint32_t Ressource, std::uint8_t Genre, std::uint32_t PartieDemandee,
                         std::uint8_t Mode) {
  CreerHeuresEquipe();
  TGardePosition gardeCours(WinCours::Unite());
  // A course reached through a class and its part counts once.
  std::set<std::uint32_t> vus;
  // The first resource that reaches a course decides its weeks and teachers; later arrivals of the
  // same course are ignored.
  for (const TCoursAtteint& a : CoursAtteints(Genre, Ressource))
    if (vus.insert(a.Cours).second) AjouterCoursAuxHeures(a.Cours, a.Ressource, a.Genre, Mode, PartieDemandee);
}

bool ParcourirMatieresDuProfesseurCourant(const TActionMatiere& Action, void* Donnees) {
  return ParcourirMatieresDuProfesseur(WinProfesseur::Unite().NumeroCourant(), Action, Donnees);
}
bool ParcourirMatieresDuProfesseur(std::uint32_t Professeur, const TActionMatiere& Action,
                                   void* Donnees) {
  return Parcourir(Rang(Professeur), Action, Donnees);
}

// Meant to be called from a walk's action; with no current record, this and the duration are empty
// strings.
std::string LibelleMatiereCourante() { return courante ? courante->first.Matiere : std::string(); }
std::string DureeCourante() { return courante ? EnDuree(courante->second) : std::string(); }

std::string MatieresDuProfesseurCourant() {
  std::string r;
  ParcourirMatieresDuProfesseurCourant(
      [&](void*) {
        // Reads the label through the current record that the walk has just set, and leaves that
        // record on the last subject joined.
        r += (r.empty() ? "" : ", ") + LibelleMatiereCourante();
        return false;
      },
      nullptr);
  return r;
}

std::string DureeDuProfesseurCourant() { return DureeDuProfesseur(WinProfesseur::Unite().NumeroCourant()); }
std::string DureeDuProfesseur(std::uint32_t Professeur) {
  const std::uint32_t rang = Rang(Professeur);
  // A teacher without a rank gives an empty string, while a ranked one without hours gives the
  // text of a zero duration.
  return rang == 0 ? std::string() : EnDuree(SommeDuRang(rang));
}
std::int32_t NombreDeMatieresDuProfesseurCourant() {
  return NombreDeMatieresDuProfesseur(WinProfesseur::Unite().NumeroCourant());
}
std::int32_t NombreDeMatieresDuProfesseur(std::uint32_t Professeur) { return Nombre(Rang(Professeur)); }

// ---- The team list

void AjouterCoursALaListe(std::uint32_t Cours, std::uint32_t Ressource, std::uint8_t Genre) {
  TCours c{};
  // Parent courses are skipped here too, since this function can be called without the course walk
  // that filters them.
  if (!WinCours::Unite().CopierArticle(Cours, &c) || c.Parente == WinCours::CoursPereDeFils) return;
  if (!liste) liste.emplace();
  const TypeDomaineHebdomadaire semaines = RCR::SemainesRessourceDansCours(Genre, Ressource, Cours, AnneeComplete);
  // Whole minutes, the remainder dropped: 3,330 seconds give 55.
  const std::int32_t minutes =
      WinRelationAlternancePeriodeCalendrier::SecondesDuLien(c, semaines, AnneeComplete) / 60;
  for (const TEnseignant& e : Enseignants(Cours, Ressource, Genre, semaines)) {
    const std::uint32_t rang = Rang(e.Professeur);
    // When the list is kept by teacher alone the key's subject is empty, so a second subject of
    // the same teacher finds the first record and does not replace its label.
    auto [it, nouveau] = liste->try_emplace(CleListe(e.Matiere, rang), TLigneEquipe{e.Matiere, rang, 0, 0});
    // A pair met again adds its hours for a class; for a part the first
    // record stands.
    if (nouveau || Genre == RCR::Classe) it->second.Heures += minutes;
  }
}

// Uses the wished number of columns if each can hold a label and a value, otherwise as many as
// fit, and at least one. For a width of 1000, at most 4 columns and 150 + 200 of text, 2 fit, so
// the result is 2 columns of 500. The floors of 1 prevent a division by zero.
TColonnes CalculerColonnes(std::int32_t Largeur, std::int32_t ColonnesMax, std::int32_t LargeurLibelle,
                           std::int32_t LargeurValeur) {
  const std::int32_t max = std::max(ColonnesMax, 1);
  TColonnes c{max, Largeur / max};
  const std::int32_t n = std::max(Largeur / std::max(LargeurLibelle + LargeurValeur, 1), 1);
  if (n < max) c = {n, Largeur / n};
  return c;
}

std::int32_t ListeParMatiere(std::int32_t ColonnesMax, std::int32_t y, std::int32_t x, bool Dessiner,
                             std::int32_t HauteurLigne, std::int32_t Largeur) {
  if (!liste) return y;
  const bool avecHeures = !SansHeures();
  const auto texteValeur = [&](const TLigneEquipe& l) {
    std::string t = NomProfesseur(l.Rang);
    // The minutes on the line only decide whether a duration appears; the figure printed comes
    // from the hours store, where a course counts once.
    if (avecHeures && l.Heures != 0 && heures)
      if (const auto h = heures->find(TCle{l.Matiere, l.Rang}); h != heures->end()) t += " " + EnDuree(h->second);
    return t;
  };
  std::int32_t libelle = 0, valeur = 0;
  // Subjects are drawn in bold and must be measured in bold, or the values placed after the widest
  // one could overlap it. Both passes measure the same way and so find the same columns.
  Gras(true);
  for (const auto& e : *liste) libelle = std::max(libelle, Dest().TextWidth(e.second.Matiere));
  Gras(false);
  libelle += Dest().TextWidth(" : ");
  for (const auto& e : *liste) valeur = std::max(valeur, Dest().TextWidth(texteValeur(e.second)));
  // One line height is added as the gap between neighbouring columns.
  valeur += HauteurLigne;
  const TColonnes colonnes = CalculerColonnes(Largeur, ColonnesMax, libelle, valeur);
  std::size_t n = 0;
  for (const auto& e : *liste) {
    const TLigneEquipe& l = e.second;
    // Records fill rows from left to right: with x at 20 and 3 columns 333 wide, record 4 (from 0)
    // goes to column 1, at 353.
    const std::int32_t gauche =
        x + static_cast<std::int32_t>(n % static_cast<std::size_t>(colonnes.Nombre)) * colonnes.Largeur;
    if (Dessiner) {
      Gras(true);
      WinPrUtl::EcrireTexte(gauche, y, " " + l.Matiere + "   ");
      Gras(false);
      WinPrUtl::EcrireTexte(gauche + libelle, y, " : " + texteValeur(l));
    }
    if (++n % static_cast<std::size_t>(colonnes.Nombre) == 0) y += HauteurLigne;
  }
  return Fin(y, n, colonnes.Nombre, HauteurLigne);
}

std::int32_t ListeParProfesseur(std::int32_t ColonnesMax, std::int32_t y, std::int32_t x,
                                bool Dessiner, std::int32_t HauteurLigne, std::int32_t Largeur) {
  if (!liste) return y;
  const bool avecHeures = !SansHeures();
  // One line a teacher in rank order, whatever subjects he has.
  std::map<std::uint32_t, const TLigneEquipe*> parRang;
  // Keeps the first record of each rank in the list's order. The pointers refer to the list
  // itself, which must stay unchanged until the drawing ends.
  for (const auto& e : *liste) parRang.try_emplace(e.second.Rang, &e.second);
  const auto texte = [&](const TLigneEquipe& l) {
    std::string t = NomProfesseur(l.Rang);
    // The duration is the teacher's total over his subjects, not that of the record kept for him.
    if (avecHeures && l.Heures != 0 && heures) t += " " + EnDuree(SommeDuRang(l.Rang));
    return t;
  };
  std::int32_t valeur = 0;
  for (const auto& [rang, l] : parRang) valeur = std::max(valeur, Dest().TextWidth(texte(*l)));
  valeur += HauteurLigne;
  // There is no subject label here, so only the width of the name and duration counts.
  const TColonnes colonnes = CalculerColonnes(Largeur, ColonnesMax, 0, valeur);
  std::size_t n = 0;
  for (const auto& [rang, l] : parRang) {
    const std::int32_t gauche =
        x + static_cast<std::int32_t>(n % static_cast<std::size_t>(colonnes.Nombre)) * colonnes.Largeur;
    if (Dessiner) WinPrUtl::EcrireTexte(gauche, y, texte(*l));
    if (++n % static_cast<std::size_t>(colonnes.Nombre) == 0) y += HauteurLigne;
  }
  return Fin(y, n, colonnes.Nombre, HauteurLigne);
}

std::int32_t ImprimerListeEquipe(std::uint8_t Genre, std::int32_t ColonnesMax, std::int32_t y,
                                 std::int32_t x, bool ParMatiere, bool Dessiner,
                                 std::int32_t HauteurLigne, std::int32_t Largeur) {
  const auto ressource = static_cast<std::uint32_t>(WinPrUtl::RessourceImprimee);
  TGardePosition gardeCours(WinCours::Unite());
  if (!Dessiner) {
    // The measuring call discards any list left from before and fixes the grouping. The drawing
    // call ignores its own ParMatiere and follows the one stored here.
    DetruireListeEquipe();
    listeParMatiere = ParMatiere;
    liste.emplace();
    std::vector<TCoursAtteint> atteints;
    if (WinPrUtl::EleveImprime != 0) {
      // A student: the courses of his class, his parts and the groups they
      // make up.
      TGardePosition gardeEleves(WinEleve::Unite());
      WinParcoursRessource::TLiens groupes;
      groupes.Groupes = true;
      // If the student cannot be reached, no course is gathered and the list stays empty.
      if (WinEleve::Unite().AllerA(static_cast<std::uint32_t>(WinPrUtl::EleveImprime)))
        for (const TGenreRessource g : {TGenreRessource::Classe, TGenreRessource::PartieDeClasse})
          WinParcoursRessource::ParcourirRessourcesDeLEleveCourant(
              g,
              [&](TInfosRessourceParcourue& v) {
                AjouterCoursDe(OctetDe(v.Genre), v.Numero, groupes, atteints);
                return false;
              },
              nullptr);
    } else {
      atteints = CoursAtteints(Genre, ressource);
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> vus;
    // Repeats are judged by course and resource together, as the teachers may differ between a
    // class and its part in the same course. Minutes may then add up twice on a line, but the
    // durations printed come from the hours store, which counts the course once.
    for (const TCoursAtteint& a : atteints)
      if (vus.insert({a.Cours, a.Ressource}).second) AjouterCoursALaListe(a.Cours, a.Ressource, a.Genre);
  }
  // The durations shown are the class's: the class itself, or a part's
  // class with only the part's courses counted.
  if (Genre == RCR::PartieDeClasse) {
    const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(ressource);
    RemplirHeuresEquipe(p ? p->Classe : 0, RCR::Classe, ressource, RCR::PartieDeClasse);
  } else {
    // Mode 2 counts every course, so the requested part of 0 is not looked at.
    RemplirHeuresEquipe(ressource, RCR::Classe, 0, 2);
  }
  const std::int32_t bas = listeParMatiere ? ListeParMatiere(ColonnesMax, y, x, Dessiner, HauteurLigne, Largeur)
                                           : ListeParProfesseur(ColonnesMax, y, x, Dessiner, HauteurLigne, Largeur);
  // The hours are needed only while the lines are measured or drawn; the list must outlive the
  // measuring call.
  DetruireHeuresEquipe();
  if (!Dessiner) return bas;
  // A drawing call uses the list up. Another one without a new measuring call finds no list and
  // draws nothing.
  DetruireListeEquipe();
  return 0;
}

void DetruireListeEquipe() { liste.reset(); }

// Without ParMatiere, only the first record of each teacher is passed on. A list built by teacher
// alone already has one record each, so both settings then give the same result. The action must
// not drop the list during the walk.
void ParcourirListeEquipe(bool ParMatiere, const std::function<void(const TLigneEquipe&)>& Action) {
  if (!liste) return;
  std::set<std::uint32_t> rangs;
  for (const auto& e : *liste)
    if (ParMatiere || rangs.insert(e.second.Rang).second) Action(e.second);
}

// Leaves both stores absent rather than empty: adding hours or a course creates them when needed,
// and the readers accept their absence.
void Initialiser() {
  DetruireHeuresEquipe();
  DetruireListeEquipe();
}

}  // namespace zem::WinPrLSp
