#pragma once
// The parent-teacher meetings (table RENCONTRE): in one session, one teacher
// and the parents of one student, about the subject the teacher teaches the
// student; the wishes of both sides, which give its priority, and where it
// is placed in the session's day (minutes from midnight; 1440 when not
// placed). The parents met are the meeting's links (RELATIONRENCONTRE-
// RESPONSABLE). CodeEchec and EstExtraite live in memory only.
//
//   File record, 52 bytes, references as Idents: Ident 0, session 4,
//   student 8, class 12, teacher 16, 20-23 not used, subject 24, Place 28,
//   Duree 32, Etat 36, 37-39 not used, MeilleurePlace 40, NonUrgence 44,
//   VoeuEleve 48, VoeuProfesseur 49, EstIndispensable 50, CreationManuelle
//   51. Before version 11 the byte at 51 is not read: every meeting was
//   made by hand.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"

namespace zem {

// State of a meeting; placed: Impose, ToujoursPose or Pose.
enum EtatRencontre : std::uint8_t {
  EnEchec = 0,
  Impose = 1,
  ToujoursPose = 2,
  Pose = 3,
  NonPlace = 4
};
// Wish of a teacher or of the parents.
enum NiveauVoeu : std::uint8_t {
  Facultative = 0,
  Souhaitee = 1,
  Indispensable = 2,
  PasDeRencontre = 3
};

struct TRencontre {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t PointeurSessionRencontre;
  std::uint32_t PointeurEleve;
  std::uint32_t PointeurClasse;
  std::uint32_t PointeurProfesseur;
  std::int32_t CodeEchec;
  std::uint32_t PointeurMatiere;
  std::int32_t Place;
  std::int32_t Duree;
  std::int32_t MeilleurePlace;
  std::int32_t NonUrgence;
  std::uint8_t Etat;
  std::uint8_t VoeuEleve;
  std::uint8_t VoeuProfesseur;
  bool EstExtraite;
  bool EstIndispensable;
  bool CreationManuelle;
  // Memory only, beside CodeEchec: the teacher or parent a saturation
  // names, which the code cannot hold.
  std::uint32_t RessourceEchec;
};

namespace WinRencontre {

inline constexpr const char* NomTable = "RENCONTRE";
inline constexpr std::uint8_t CodeTable = 0x2C;
inline constexpr std::uint32_t TailleFichier = 52;
inline constexpr std::int32_t PasDePlace = 1440;
inline constexpr std::int32_t DureeMinimale = 3, DureeMaximale = 30;
// Index 3: (session, student, teacher); 4: (student, session, teacher); 5:
// (teacher, session, student); 6: (class, session); 7: the calculator's
// order in a session (extracted first, by state, most urgent first).
inline constexpr std::uint32_t IndexSession = 3, IndexEleve = 4, IndexProfesseur = 5,
                               IndexClasse = 6, IndexCalcul = 7;
inline constexpr std::uint8_t ChampClasse = 0x02, ChampPlace = 0x06, ChampDuree = 0x08,
                              ChampMeilleurePlace = 0x0A, ChampNonUrgence = 0x0C, ChampEtat = 0x0E,
                              ChampVoeuEleve = 0x10, ChampVoeuProfesseur = 0x12,
                              ChampMatiere = 0x14, ChampEstIndispensable = 0x16,
                              ChampCreationManuelle = 0x18;
// The usage bits meetings set: the teacher's 22, the class's 17, the
// subject's 14.
inline constexpr int BitProfesseur = 22, BitClasse = 17, BitMatiere = 14;

ZEM_ROUTINES_TABLE(TRencontre, Rencontre, Rencontres, ALaRencontre, DeRencontres, Courante,
                   Rencontres);
ZEM_CHAMP_TABLE(PointeurSessionRencontre, Rencontre, Courante);
ZEM_CHAMP_TABLE(PointeurEleve, Rencontre, Courante);
ZEM_CHAMP_TABLE(PointeurClasse, Rencontre, Courante);
ZEM_CHAMP_TABLE(PointeurProfesseur, Rencontre, Courante);
ZEM_CHAMP_TABLE(PointeurMatiere, Rencontre, Courante);
ZEM_CHAMP_TABLE(Place, Rencontre, Courante);
ZEM_CHAMP_TABLE(Duree, Rencontre, Courante);
ZEM_CHAMP_TABLE(MeilleurePlace, Rencontre, Courante);
ZEM_CHAMP_TABLE(NonUrgence, Rencontre, Courante);
ZEM_CHAMP_TABLE(Etat, Rencontre, Courante);
ZEM_CHAMP_TABLE(VoeuEleve, Rencontre, Courante);
ZEM_CHAMP_TABLE(VoeuProfesseur, Rencontre, Courante);
ZEM_CHAMP_TABLE(EstExtraite, Rencontre, Courante);
ZEM_CHAMP_TABLE(EstIndispensable, Rencontre, Courante);
ZEM_CHAMP_TABLE(CreationManuelle, Rencontre, Courante);
ZEM_CHAMP_TABLE(CodeEchec, Rencontre, Courante);
// Under 0x802C02nn (the lists' variants under nn + 1).
ZEM_MODIFIER_TABLE(PointeurClasse, Rencontre, Courante, ChampClasse);
ZEM_MODIFIER_TABLE(Place, Rencontre, Courante, ChampPlace);
ZEM_MODIFIER_TABLE(Duree, Rencontre, Courante, ChampDuree);
ZEM_MODIFIER_LISTE_TABLE(Duree, Rencontres, ChampDuree);
ZEM_MODIFIER_TABLE(MeilleurePlace, Rencontre, Courante, ChampMeilleurePlace);
ZEM_MODIFIER_TABLE(NonUrgence, Rencontre, Courante, ChampNonUrgence);
ZEM_MODIFIER_TABLE(Etat, Rencontre, Courante, ChampEtat);
ZEM_MODIFIER_LISTE_TABLE(Etat, Rencontres, ChampEtat);
// A wish changed makes EstIndispensable follow it, and unplaces a meeting
// that need no longer be held.
ZEM_MODIFIER_TABLE(VoeuEleve, Rencontre, Courante, ChampVoeuEleve);
ZEM_MODIFIER_TABLE(VoeuProfesseur, Rencontre, Courante, ChampVoeuProfesseur);
ZEM_MODIFIER_TABLE(PointeurMatiere, Rencontre, Courante, ChampMatiere);
ZEM_MODIFIER_LISTE_TABLE(PointeurMatiere, Rencontres, ChampMatiere);
ZEM_MODIFIER_TABLE(EstIndispensable, Rencontre, Courante, ChampEstIndispensable);
ZEM_MODIFIER_TABLE(CreationManuelle, Rencontre, Courante, ChampCreationManuelle);

// ---- Rules of the wishes
// The meeting need not be held: either side wants none, or both are optional.
bool RencontreNonRequise(std::uint8_t voeuEleve, std::uint8_t voeuProfesseur);
// 0 the most urgent ... 7.
std::uint8_t PrioriteRencontre(std::uint8_t voeuProfesseur, std::uint8_t voeuEleve);
std::uint8_t PrioriteRencontreDeNumero(std::uint32_t numero);
bool EstPlacee(std::uint8_t etat);
std::string TexteVoeu(std::uint8_t voeu);
std::uint32_t CouleurVoeu(std::uint8_t voeu);
// The place of a placed meeting lies in the day and crosses no clock hour.
bool PlaceCorrecte(std::int32_t place, std::int32_t duree);
// The longest length the current meeting may take: 0 for sens 0, 3 without
// autoriser, 30 when it is not placed. A placed meeting counts, from its
// length, the minutes free for its teacher and its parents just after its
// end (sens > 0) or just before its start (sens < 0), below 60, within its
// clock hour and its session; at most 30, never below its length.
std::int32_t DureeMaximaleRencontreCourante(int sens, bool autoriser);

// ---- Changes
// Under 0x802C0100: the teacher (not the default one), student and session
// must be records; the class is the student's (the default class when
// none), the length the session's. The new meeting is current.
bool CreerRencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur);
// Not written to the base: refused (false) for true on a meeting that need
// not be held.
bool ModifierEstExtraiteRencontreCourante(bool valeur);
// The failure reason's code and the resource it names (memory only, like
// the extraction: no change record, the base not marked modified).
bool ModifierCodeEchecRencontreCourante(std::int32_t code, std::uint32_t ressource);
// Every meeting to be held extracted, the others not.
void ExtraireRencontres();
// The current meeting deleted when the current parent is its only one,
// else only their link.
bool SupprimerRencontreOuLienResponsableCourant();

// ---- Lookups
// The first meeting of (session, student, teacher), made current.
bool AllerALaRencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur);

// ---- Walks (each meeting made current; position kept; the action may
// delete it)
bool ParcourirRencontresDeLaSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirRencontresDeLEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirRencontresDeLEleveDansLaSession(std::uint32_t session, std::uint32_t eleve,
                                              const std::function<bool()>& action);
bool ParcourirRencontresDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirRencontresDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirRencontresDuProfesseurDansLaSession(std::uint32_t session, std::uint32_t professeur,
                                                  const std::function<bool()>& action);
bool ParcourirRencontresDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action);

// ---- Counts
std::uint32_t NombreDeRencontresDeLaSession(std::uint32_t session);
std::uint32_t NombreDeRencontresPlaceesDeLaSession(std::uint32_t session);
std::uint32_t NombreDeRencontresIndispensables();
std::uint32_t NombreDeRencontresSelon(std::uint8_t etat, std::uint8_t voeuEleve,
                                      std::uint8_t voeuProfesseur, bool estExtraite);

// ---- The parents of a student's meetings
// The sessions from today on in which the student's class takes part or the
// student has a meeting, sorted, each once; whether there is one.
bool SessionsRencontreDeLEleve(std::vector<std::uint32_t>& liste, std::uint32_t eleve);
// The parents linked to the current student's meetings of his sessions from
// today on must be his own: a parent too many is taken off, a wrong one
// replaced by the right one (a first pass that reports and corrects, a
// second that reports what is still wrong and takes it off); a student
// without parents loses those meetings. False when anything was found.
bool VerifierResponsablesDesRencontresDeLEleveCourant(bool corriger, bool signaler);
// The same for every student (the base's check).
bool VerifierResponsablesDesRencontres(bool corriger, bool signaler);
// Parent `ancien` replaced by `nouveau` in the student's meetings of any
// session from today on: with 0, taken off them (a meeting of which he was
// the only parent deleted); otherwise a meeting whose place the new parent
// cannot take is unplaced first, and a meeting the new parent already
// attends only loses the old one.
void RemplacerResponsableDesRencontresDeLEleve(std::uint32_t eleve, std::uint32_t ancien,
                                               std::uint32_t nouveau);

// The teacher and the session of the current meeting; false without one.
bool ProfesseurEtSessionDeLaRencontreCourante(std::uint32_t& professeur, std::uint32_t& session);

void Initialiser();
void Finaliser();

}  // namespace WinRencontre
}  // namespace zem
