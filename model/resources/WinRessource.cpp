/*
 * Gives teachers, groups, classes, class parts and rooms one interface keyed by genre: a row of a
 * constant table names the genre's own table, and the call is forwarded to it. On top of this it
 * decides whether two resources overlap and gathers the classes touched by courses. Visit actions
 * receive their argument or result list through the untyped Donnees pointer, so caller and action
 * must agree on its type. Many functions read the current record of a table, which the caller must
 * have placed first. Links with courses, class parts and group levels go through the Services
 * hooks, which Initialiser resets; an unset hook gives 0, false or no action.
 */
#include "model/resources/WinRessource.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRessource {

namespace {

// The keys here are the ones the Cle column of Genres asks for, so a key must be changed in both
// places.
const Traduction::TTexte Textes[] = {
    {"WinRessourceProfesseur", "Professeur"}, {"WinRessourceGroupe", "Groupe"},
    {"WinRessourceClasse", "Classe"},         {"WinRessourcePartieDivision", "Partie de classe"},
    {"WinRessourceSalle", "Salle"},
};

// Table is the name looked up in UniteTable, Technique is shown untranslated, and Cle is
// translated at each call.
struct TGenreDecrit {
  const char* Table;
  const char* Technique;
  const char* Cle;
};

// Indexed by the numeric value of TGenreRessource, so the rows must keep the order of that
// enumeration.
constexpr TGenreDecrit Genres[NombreGenresRessource] = {
    {"PROFESSEUR", "Professeur", "WinRessourceProfesseur"},
    {"GROUPE", "Groupe", "WinRessourceGroupe"},
    {"CLASSE", "Classe", "WinRessourceClasse"},
    {"PARTIEDECLASSE", "PartieDivision", "WinRessourcePartieDivision"},
    {"SALLE", "Salle", "WinRessourceSalle"},
};

// One index number serves all genres, so each table reached by rank must have its names under
// index 3, as WinProfesseur does.
constexpr std::uint32_t IndexNoms = 3;

// The index of the names of a genre's table, when the table has one (a
// table kept as bytes has none yet).
void* TableAvecNoms(TGenreRessource genre) {
  // A null result makes the three rank functions answer 0 instead of querying an index the table
  // lacks.
  TUniteTable* u = UniteRessource(genre);
  return u && !u->Brute() ? u->Handle() : nullptr;
}

bool EstClasseOuPartie(TGenreRessource g) {
  return g == TGenreRessource::Classe || g == TGenreRessource::PartieDeClasse;
}

bool EstGroupeClasseOuPartie(TGenreRessource g) {
  return g == TGenreRessource::Groupe || EstClasseOuPartie(g);
}

// The course current in the course table for the time of a call; false when
// the number is not a course.
bool SurLeCours(std::uint32_t cours, const std::function<void()>& action) {
  TUniteTable* u = UniteTable::Trouver("COURS");
  if (!u || !u->Handle()) return false;
  // The action has no answer of its own, so true is given for it: the result tells whether the
  // course was reached, not what the action did.
  return u->AppliquerA(cours, [&] {
    action();
    return true;
  });
}

// The classes of the resources of the current course (every link).
void AjouterClassesDesRessourcesDuCours(const TActionVisite& action) {
  if (Services.ParcourirRessourcesCoursCourant)
    Services.ParcourirRessourcesCoursCourant(TypeDomaineHebdomadaire::Plein(), true, action);
}

}  // namespace

TUniteTable* UniteRessource(TGenreRessource genre) {
  // The genre must be checked before the cast, since it becomes an array index. The functions here
  // that call this one test for null and then answer 0, false or nothing.
  if (!EstGenreRessource(genre)) return nullptr;
  return UniteTable::Trouver(Genres[static_cast<std::size_t>(genre)].Table);
}

void* TableRessource(TGenreRessource genre) {
  TUniteTable* u = UniteRessource(genre);
  return u ? u->Handle() : nullptr;
}

std::uint32_t IndexDesNomsRessource(TGenreRessource genre) {
  // Only the genre is checked: 3 is returned even when the table is absent or kept as bytes, so it
  // does not prove that the index can be used.
  return EstGenreRessource(genre) ? IndexNoms : 0;
}

std::uint32_t IdentRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = UniteRessource(genre);
  return u ? u->Ident(numero) : 0;
}

std::uint32_t NumeroRessourceDIdent(TGenreRessource genre, std::uint32_t ident) {
  TUniteTable* u = UniteRessource(genre);
  return u ? u->NumeroDIdent(ident) : 0;
}

bool ExisteRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = UniteRessource(genre);
  return u && u->Existe(numero);
}

bool ExisteIdentRessource(TGenreRessource genre, std::uint32_t ident) {
  TUniteTable* u = UniteRessource(genre);
  return u && u->ExisteIdent(ident);
}

std::uint32_t NumeroRessourceParDefaut(TGenreRessource genre) {
  TUniteTable* u = UniteRessource(genre);
  return u ? u->NumeroParDefaut() : 0;
}

bool AllerALaRessourceParDefaut(TGenreRessource genre) {
  TUniteTable* u = UniteRessource(genre);
  return u && u->AllerAuParDefaut();
}

bool EstRessourceParDefaut(TGenreRessource genre, bool avecNonDesigne) {
  TUniteTable* u = UniteRessource(genre);
  if (!u) return false;
  if (u->EstParDefaut()) return true;
  // Applies to the current record. The undesignated teacher counts as a default only on request,
  // and no other genre has such a second case: with avecNonDesigne false, he answers false here.
  return genre == TGenreRessource::Professeur && avecNonDesigne &&
         WinProfesseur::EstProfesseurNonDesigne();
}

std::uint32_t NumeroRessourceDeRang(TGenreRessource genre, std::uint32_t rang) {
  void* h = TableAvecNoms(genre);
  // Rank 0 means no rank and is refused before the table is asked.
  return h && rang != 0 ? Xi::NumeroAuRang(h, rang, IndexNoms) : 0;
}

std::uint32_t RangRessourceCourante(TGenreRessource genre) {
  void* h = TableAvecNoms(genre);
  // Without a current record there is nothing to rank, so 0 is returned.
  return h && Xi::NumeroCourant(h) != 0 ? Xi::RangCourant(h, IndexNoms) : 0;
}

std::uint32_t RangRessource(TGenreRessource genre, std::uint32_t numero) {
  void* h = TableAvecNoms(genre);
  return h && numero != 0 ? Xi::RangDe(h, numero, IndexNoms) : 0;
}

std::int32_t NombreDOccurencesRessourceCourante(TGenreRessource genre) {
  switch (genre) {
    case TGenreRessource::Professeur:
      return WinProfesseur::NombreDOccurencesProfesseurCourant();
    case TGenreRessource::Salle:
      return WinSalle::NombreDOccurencesSalleCourante();
    default:
      // Groups, classes and parts have no count of their own and stand for a single resource.
      return 1;
  }
}

std::int32_t NombreDOccurencesRessource(TGenreRessource genre, std::uint32_t numero) {
  TUniteTable* u = UniteRessource(genre);
  // The count is read from the current record, so numero has to be made current around the call. A
  // genre without a table gives 0 here, while the function for the current record gives 1.
  return u ? UniteTable::SurLArticle(*u, numero,
                                     [genre] { return NombreDOccurencesRessourceCourante(genre); })
           : 0;
}

std::string NomGenreRessource(TGenreRessource genre) {
  if (!EstGenreRessource(genre)) return "???";
  return Traduction::Traduire(Genres[static_cast<std::size_t>(genre)].Cle);
}

std::string LibelleTechniqueGenreRessource(TGenreRessource genre) {
  if (!EstGenreRessource(genre)) return "???";
  return Genres[static_cast<std::size_t>(genre)].Technique;
}

// ---- Overlaps

bool GenresIncomparables(TGenreRessource genre1, TGenreRessource genre2) {
  if (genre1 == TGenreRessource::Professeur && genre2 == TGenreRessource::Professeur) return false;
  if (genre1 == TGenreRessource::Salle && genre2 == TGenreRessource::Salle) return false;
  // Groups, classes and parts can be compared with one another; teachers and rooms only with their
  // own genre. Class with group gives false, teacher with room gives true.
  return !(EstGroupeClasseOuPartie(genre1) && EstGroupeClasseOuPartie(genre2));
}

bool RessourcesSeChevauchent(TGenreRessource genre1, std::uint32_t numero1, TGenreRessource genre2,
                             std::uint32_t numero2) {
  using G = TGenreRessource;
  if (GenresIncomparables(genre1, genre2)) return false;
  if (genre1 == genre2 && numero1 == numero2) return true;
  // The cases mirror each other, so swapping the two resources gives the same answer. For class 12
  // and part 40, either order ends by asking whether the class of part 40 is 12.
  switch (genre1) {
    case G::Groupe:
      return EstClasseOuPartie(genre2) && ExisteComposanteDuGroupe(numero1, genre2, numero2);
    case G::Classe:
      if (genre2 == G::Groupe) return ExisteComposanteDuGroupe(numero2, G::Classe, numero1);
      return genre2 == G::PartieDeClasse && ClassePartieDeClasse(numero2) == numero1;
    case G::PartieDeClasse:
      if (genre2 == G::Groupe) return ExisteComposanteDuGroupe(numero2, G::PartieDeClasse, numero1);
      if (genre2 == G::Classe) return ClassePartieDeClasse(numero1) == numero2;
      // Only a second part can reach this line, because teachers and rooms were refused above as
      // incomparable.
      return ExisteRelationPartiesDeClasse(numero1, numero2);
    case G::Salle:
      // Either room may be the group holding the other, so membership is asked both ways.
      return WinSalle::SalleEstDansGroupeDeSalles(numero1, numero2) ||
             WinSalle::SalleEstDansGroupeDeSalles(numero2, numero1);
    default:
      return false;
  }
}

bool RessourceConcerneeParRessource(TGenreRessource genre1, std::uint32_t numero1,
                                    TGenreRessource genre2, std::uint32_t numero2) {
  using G = TGenreRessource;
  if (GenresIncomparables(genre1, genre2)) return false;
  if (genre1 == genre2 && numero1 == numero2) return true;
  // Here the order of the resources matters, unlike in RessourcesSeChevauchent. Group 5 concerns
  // its component class 12, but with class 12 first and group 5 second the answer is false.
  switch (genre1) {
    case G::Groupe:
      return EstClasseOuPartie(genre2) && ExisteComposanteDuGroupe(numero1, genre2, numero2);
    case G::Classe:
      return genre2 == G::PartieDeClasse && ClassePartieDeClasse(numero2) == numero1;
    case G::PartieDeClasse:
      if (genre2 == G::Classe) return ClassePartieDeClasse(numero1) == numero2;
      return genre2 == G::PartieDeClasse && ExisteRelationPartiesDeClasse(numero1, numero2);
    case G::Salle:
      // Membership is asked one way only: a room group concerns its members, not the reverse.
      return WinSalle::SalleEstDansGroupeDeSalles(numero2, numero1);
    default:
      return false;
  }
}

// ---- Classes of courses

void AjouterClassesDuCours(std::uint32_t cours, TListeNumeros& classes) {
  SurLeCours(cours, [&] {
    AjouterClassesDesRessourcesDuCours([&](TInfosRessourceParcourue& infos) {
      // The action called next casts Donnees to a list without any check, so the pointer must be
      // set to classes for each link visited.
      infos.Donnees = &classes;
      return AjouterClasseDeLaRessourceVisitee(infos);
    });
  });
}

void AjouterClassesDesCours(const TListeNumeros& cours, TListeNumeros& classes) {
  // Positions in a TListeNumeros run from 1 to Nombre.
  for (std::uint32_t i = 1; i <= cours.Nombre; ++i) AjouterClassesDuCours(cours.Valeur(i), classes);
}

// ---- Visit actions

bool RessourceVisiteeMultiple(TInfosRessourceParcourue& infos) {
  if (infos.Genre != TGenreRessource::Professeur && infos.Genre != TGenreRessource::Salle)
    return false;
  // Read from the table's current record, not from infos.NombreDOccurences. The undesignated
  // teacher, created with 30000 occurrences, answers true.
  return NombreDOccurencesRessourceCourante(infos.Genre) > 1;
}

bool SalleVisiteeNonSimple(TInfosRessourceParcourue& infos) {
  if (infos.Genre != TGenreRessource::Salle) return false;
  // A count of 0 is not simple either; only a count of exactly 1 goes on to the members.
  if (WinSalle::NombreDOccurencesSalleCourante() != 1) return true;
  // Wider than the 32-bit counts it adds up, so a large group cannot overflow the sum.
  std::int64_t membres = 0;
  // The walk moves the current room, so the position is kept for the caller, who still expects the
  // visited room.
  TGardePosition garde(WinSalle::Unite());
  WinSalle::ParcourirSallesDuGroupe(WinSalle::Unite().NumeroCourant(),
                                    WinSalle::MembresSalles | WinSalle::MembresGroupes, [&] {
                                      membres += WinSalle::NombreDOccurencesSalleCourante();
                                      return false;
                                    });
  // The sum is of occurrences, not of rooms: members of 2 and 1 give 3 and answer true, while
  // members that all count 0 leave the room simple.
  return membres != 0;
}

bool RessourceVisiteeAvecCoursHorsCalendrier(TInfosRessourceParcourue& infos) {
  // Donnees must point to a calendar number here.
  const std::uint32_t calendrier = *static_cast<const std::uint32_t*>(infos.Donnees);
  return Services.ParcourirCoursDeRessourceCourante && Services.CoursCourantHorsCalendrier &&
         Services.ParcourirCoursDeRessourceCourante(
             infos.Genre, [&] { return Services.CoursCourantHorsCalendrier(calendrier); });
}

bool AppliquerCalendrierAuxCoursDeLaRessourceVisitee(TInfosRessourceParcourue& infos) {
  const std::uint32_t calendrier = *static_cast<const std::uint32_t*>(infos.Donnees);
  // Stays false when a hook is missing or no course is met. The periods are then handled once
  // after the walk, not once per course.
  bool avecCours = false;
  if (Services.ParcourirCoursDeRessourceCourante && Services.ModifierCalendrierCoursCourant)
    Services.ParcourirCoursDeRessourceCourante(infos.Genre, [&] {
      avecCours = true;
      Services.ModifierCalendrierCoursCourant(calendrier);
      return false;
    });
  // Their weeks and their links' are whole periods of the calendar, as the
  // checks ask. A resource without courses changed none: the calendar's
  // courses are left as they were (walking them all for each new class of
  // a whole level made next year's fetch slow).
  if (avecCours) WinCalendrier::RamenerCoursAuxPeriodes(calendrier);
  return false;
}

bool ReporterNiveauSurGroupesDeLaRessourceVisitee(TInfosRessourceParcourue& infos) {
  const TReportNiveau& report = *static_cast<const TReportNiveau*>(infos.Donnees);
  if (!report.Reporter || !EstClasseOuPartie(infos.Genre) || !Services.NiveauGroupeCourant ||
      !Services.ModifierNiveauGroupeCourant)
    return false;
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposanteCourante(infos.Genre, [&] {
    // Only groups still at the old level follow the change. Going from 3 to 4, a group at 3
    // becomes 4 and a group at 5 keeps its level.
    if (Services.NiveauGroupeCourant() == report.Ancien)
      Services.ModifierNiveauGroupeCourant(report.Nouveau);
    return false;
  });
  return false;
}

bool AjouterClassesDesCoursDeLaRessourceVisitee(TInfosRessourceParcourue& infos) {
  if (!EstClasseOuPartie(infos.Genre) || !Services.ParcourirCoursDeRessourceCourante) return false;
  auto& classes = *static_cast<TListeNumeros*>(infos.Donnees);
  Services.ParcourirCoursDeRessourceCourante(infos.Genre, [&] {
    AjouterClassesDesRessourcesDuCours([&](TInfosRessourceParcourue& lien) {
      // Adds the classes that share a course with the visited class or part, itself included.
      // Group links add nothing here, unlike in AjouterClasseDeLaRessourceVisitee.
      if (lien.Genre == TGenreRessource::Classe)
        Traces::InsererTrie(lien.Numero, classes);
      else if (lien.Genre == TGenreRessource::PartieDeClasse)
        if (const std::uint32_t c = ClassePartieDeClasse(lien.Numero))
          Traces::InsererTrie(c, classes);
      return false;
    });
    return false;
  });
  return false;
}

bool AjouterClasseDeLaRessourceVisitee(TInfosRessourceParcourue& infos) {
  auto& classes = *static_cast<TListeNumeros*>(infos.Donnees);
  switch (infos.Genre) {
    case TGenreRessource::Classe:
      Traces::InsererTrie(infos.Numero, classes);
      break;
    case TGenreRessource::PartieDeClasse:
      if (const std::uint32_t c = ClassePartieDeClasse(infos.Numero))
        Traces::InsererTrie(c, classes);
      break;
    case TGenreRessource::Groupe:
      // Walks the components of the current group, not of infos.Numero, so the visited group must
      // be current in its table.
      WinRelationGroupeComposante::ParcourirComposantesDuGroupeCourantParGenre(
          [&](TGenreRessource genre) {
            TUniteTable* u = UniteRessource(genre);
            if (!u) return false;
            // The walk passes only the genre; the component's number is taken from its table's
            // current record, and the same list is handed on to the recursive call.
            TInfosRessourceParcourue composante =
                InfosVisite(infos.Donnees, genre, u->NumeroCourant());
            return AjouterClasseDeLaRessourceVisitee(composante);
          });
      break;
    default:
      break;
  }
  return false;
}

TInfosRessourceParcourue InfosVisite(void* donnees, TGenreRessource genre, std::uint32_t numero) {
  TInfosRessourceParcourue infos;
  infos.Donnees = donnees;
  infos.Genre = genre;
  infos.Numero = numero;
  // The count comes from the current record whatever numero says, so numero must be the current
  // one.
  infos.NombreDOccurences = NombreDOccurencesRessourceCourante(genre);
  infos.Semaines = TypeDomaineHebdomadaire::Plein();
  return infos;
}

bool RessourceCouranteNonParDefaut(TGenreRessource genre) {
  TUniteTable* u = UniteRessource(genre);
  // The undesignated teacher passes this test, as only the default record is excluded.
  return u && !u->EstParDefaut();
}

// ---- Relations, through the services

std::uint32_t ClassePartieDeClasse(std::uint32_t partie) {
  // Callers that collect classes skip 0, so without the hook a part adds no class.
  return Services.ClassePartieDeClasse ? Services.ClassePartieDeClasse(partie) : 0;
}

bool ExisteComposanteDuGroupe(std::uint32_t groupe, TGenreRessource genre, std::uint32_t numero) {
  return WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, genre, numero);
}

bool ExisteRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2) {
  return WinRelationPartiesDeClasse::ExisteRelationPartiesDeClasse(partie1, partie2);
}

namespace {

// The hooks for class parts and group levels are left empty here, to be set by the units named in
// Initialiser.
TServices ServicesParDefaut() {
  TServices s;
  s.ParcourirRessourcesCoursCourant = &WinRelationCoursRessource::ParcourirRessourcesDuCoursCourant;
  s.ParcourirCoursDeRessourceCourante =
      &WinRelationCoursRessource::ParcourirCoursEnseignesDeRessourceCourante;
  s.CoursCourantHorsCalendrier = &WinCours::CoursHorsPeriodesEntieresCoursCourant;
  s.ModifierCalendrierCoursCourant = &WinRelationCoursRessource::DonnerCalendrierAuCoursCourant;
  s.RessourcesDeLEleveCourant = &WinRelationRessourceEleve::RessourcesDeLEleveCourant;
  return s;
}

}  // namespace

void Initialiser() {
  Crochets::Declarer(
      "WinRessource::Services", "zem_model", Services,
      {
          ZEM_CROCHET(TServices, ClassePartieDeClasse, "WinPartieDeClasse"),
          ZEM_CROCHET(TServices, ParcourirPartiesDeLaClasseCourante, "WinPartieDeClasse"),
          ZEM_CROCHET(TServices, NiveauGroupeCourant, "WinGroupe"),
          ZEM_CROCHET(TServices, ModifierNiveauGroupeCourant, "WinGroupe"),
          ZEM_CROCHET_PAR_DEFAUT(TServices, ParcourirRessourcesCoursCourant),
          ZEM_CROCHET_PAR_DEFAUT(TServices, ParcourirCoursDeRessourceCourante),
          ZEM_CROCHET_PAR_DEFAUT(TServices, CoursCourantHorsCalendrier),
          ZEM_CROCHET_PAR_DEFAUT(TServices, ModifierCalendrierCoursCourant),
          ZEM_CROCHET_PAR_DEFAUT(TServices, RessourcesDeLEleveCourant),
      },
      &ServicesParDefaut);
  Traduction::AjouterTextes(Textes);
  RessourceMultiple = false;
  // Replaces the whole structure, so a hook set earlier is lost: the units that supply theirs must
  // do it after this call.
  Services = ServicesParDefaut();
}

}  // namespace zem::WinRessource
