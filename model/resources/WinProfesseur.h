#pragma once
// The teachers (table PROFESSEUR): names, civility (CIVILITE), discipline
// (DISCIPLINE), preferred subject (MATIERE), status (STATUT), the
// establishment of their service statement (ETABLISSEMENTVS, 0 for none),
// service quotas and work limits, personal details, and values the other
// parts of the program compute. (Nom, Prénom) is unique, case ignored.
//
// Two records are always there: the default teacher (empty names), which
// stands for "no teacher" and is never changed in its protected fields nor
// deleted; and the undesignated teacher (a translated name, 30000
// occurrences), which may take part in any number of courses and can be
// changed and deleted like any teacher (it comes back at the next read).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TProfesseur {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Nom;
  ShortString<16> Prenom;
  ShortString<5> Abrev;
  ShortString<40> Infos;
  ShortString<60> EMail;
  std::int32_t NombreDOccurences;
  std::uint32_t Civilite;
  std::uint32_t Discipline;
  ShortString<10> NumeroIndividu;
  std::uint32_t Statut;
  bool TravailEnDemiJournee;
  std::int32_t QuotiteAnnuelle;   // minutes
  std::int32_t QuotiteService;    // minutes
  std::int32_t MaxHeuresParJour;  // grid places; 0: no limit
  std::int32_t MaxHeuresMatin;
  std::int32_t MaxHeuresApresMidi;
  std::int32_t MaxHeuresServices;    // minutes
  std::int32_t MaxMatinsTravailles;  // 8: no limit
  std::int32_t MaxApresMidisTravailles;
  std::int32_t JoursLibresGarantis;
  std::int32_t DemiJoursLibresGarantis;
  // Computed by other parts of the program, not stored (minutes).
  std::int32_t OccupationPonderee;
  std::int32_t AHE;
  std::int32_t Decharge;
  std::int32_t DureeRestante;
  bool EstExtrait;  // working flag: the teacher belongs to the extraction
  bool RemplacantPotentiel;
  std::int32_t NombreHeuresP1;
  std::int32_t DemiJourneesAbsence;  // computed, not stored
  TDateTime DateNaissance;
  ShortString<30> LieuNaissance;
  ShortString<60> Diplome;
  std::uint32_t EtablissementVS;            // 0: none
  std::int32_t DureeComplementaireService;  // minutes
  ShortString<255> Commentaire;
  ShortString<13> NumeroInsee;
  TDateTime DateEntreeEchelon;
  std::int32_t NoteInspection;
  std::uint32_t Matiere;
  bool AccepteSMS;
};

namespace WinProfesseur {

inline constexpr std::uint8_t CodeTable = 0x13;
inline constexpr std::uint32_t TailleFichier = 648;
inline constexpr std::int32_t OccurencesNonDesigne = 30000;
// Indexes: 3 (Nom, Prénom) unique; 4 the extracted first, then by name; 5
// the remaining duration.
inline constexpr std::uint32_t IndexNoms = 3, IndexExtraits = 4, IndexDureeRestante = 5;
// Setters (command codes 0x801302nn; the by-list variant under nn + 1).
inline constexpr std::uint8_t ChampNom = 0x00, ChampPrenom = 0x02, ChampAbrev = 0x04,
                              ChampInfos = 0x06, ChampEMail = 0x08, ChampNombreDOccurences = 0x0A,
                              ChampCivilite = 0x0C, ChampDiscipline = 0x0E,
                              ChampTravailEnDemiJournee = 0x12, ChampQuotiteService = 0x16,
                              ChampMaxHeuresParJour = 0x18, ChampMaxHeuresMatin = 0x1A,
                              ChampMaxHeuresApresMidi = 0x1C, ChampMaxHeuresServices = 0x1E,
                              ChampMaxMatinsTravailles = 0x20, ChampMaxApresMidisTravailles = 0x22,
                              ChampJoursLibresGarantis = 0x24, ChampDemiJoursLibresGarantis = 0x26,
                              ChampStatut = 0x28, ChampRemplacantPotentiel = 0x2A,
                              ChampNombreHeuresP1 = 0x2C, ChampLieuNaissance = 0x30,
                              ChampDiplome = 0x32, ChampEtablissementVS = 0x34,
                              ChampDureeComplementaireService = 0x36, ChampCommentaire = 0x38,
                              ChampDateEntreeEchelon = 0x3A, ChampNoteInspection = 0x3C,
                              ChampDateNaissance = 0x3E, ChampNumeroInsee = 0x4E,
                              ChampMatiere = 0x50, ChampAccepteSMS = 0x52;
// Dump fields (3 to 42).
inline constexpr int DecrireNom = 3, DecrirePrenom = 4, DecrireCivilite = 9, DecrireDiscipline = 10,
                     DecrireStatut = 28, DecrireEtablissementVS = 35, DecrireMatiere = 41,
                     DecrireAccepteSMS = 42;
// Usage bits of the table's own (the other bits are those the referring
// tables declare).
inline constexpr int BitParDefaut = 0, BitNonDesigne = 1;

// The common pattern: DeclarerTableProfesseur, CreerProfesseursParDefaut,
// AllerAuProfesseurParDefaut, NumeroProfesseurParDefaut, IdentProfesseur,
// ExisteProfesseur, NombreDeProfesseurs, ParcourirProfesseurs,
// AppliquerAuxProfesseurs, InsererProfesseurCourant, SupprimerProfesseurCourant
// (the default teacher only when forced), SupprimerProfesseurs,
// UtilisationsProfesseurCourant, VerifierProfesseursParDefaut,
// VerifierProfesseurCourant (civility, discipline, status, establishment,
// subject), VerifierTableProfesseur, DecrireProfesseur, FusionnerProfesseurs...
ZEM_ROUTINES_TABLE(TProfesseur, Professeur, Professeurs, AuProfesseur, DeProfesseurs, Courant,
                   Professeurs);

ZEM_CHAMP_TABLE(Nom, Professeur, Courant);
ZEM_CHAMP_TABLE(Prenom, Professeur, Courant);
ZEM_CHAMP_TABLE(Abrev, Professeur, Courant);
ZEM_CHAMP_TABLE(Infos, Professeur, Courant);
ZEM_CHAMP_TABLE(EMail, Professeur, Courant);
ZEM_CHAMP_TABLE(NombreDOccurences, Professeur, Courant);
ZEM_CHAMP_TABLE(Discipline, Professeur, Courant);
ZEM_CHAMP_TABLE(NumeroIndividu, Professeur, Courant);
ZEM_CHAMP_TABLE(QuotiteService, Professeur, Courant);
ZEM_CHAMP_TABLE(MaxHeuresParJour, Professeur, Courant);
ZEM_CHAMP_TABLE(MaxHeuresMatin, Professeur, Courant);
ZEM_CHAMP_TABLE(MaxHeuresApresMidi, Professeur, Courant);
ZEM_CHAMP_TABLE(LieuNaissance, Professeur, Courant);
ZEM_CHAMP_TABLE(Diplome, Professeur, Courant);
ZEM_CHAMP_TABLE(Commentaire, Professeur, Courant);
ZEM_CHAMP_TABLE(NumeroInsee, Professeur, Courant);
ZEM_CHAMP_TABLE(Matiere, Professeur, Courant);

ZEM_MODIFIER_TABLE(Nom, Professeur, Courant, ChampNom);
ZEM_MODIFIER_LISTE_TABLE(Nom, Professeurs, ChampNom);
ZEM_MODIFIER_TABLE(Prenom, Professeur, Courant, ChampPrenom);
ZEM_MODIFIER_LISTE_TABLE(Prenom, Professeurs, ChampPrenom);
ZEM_MODIFIER_TABLE(Abrev, Professeur, Courant, ChampAbrev);
ZEM_MODIFIER_LISTE_TABLE(Abrev, Professeurs, ChampAbrev);
ZEM_MODIFIER_TABLE(Infos, Professeur, Courant, ChampInfos);
ZEM_MODIFIER_LISTE_TABLE(Infos, Professeurs, ChampInfos);
ZEM_MODIFIER_TABLE(EMail, Professeur, Courant, ChampEMail);
ZEM_MODIFIER_LISTE_TABLE(EMail, Professeurs, ChampEMail);
ZEM_MODIFIER_TABLE(NombreDOccurences, Professeur, Courant, ChampNombreDOccurences);
ZEM_MODIFIER_TABLE(Civilite, Professeur, Courant, ChampCivilite);
ZEM_MODIFIER_LISTE_TABLE(Civilite, Professeurs, ChampCivilite);
ZEM_MODIFIER_TABLE(Discipline, Professeur, Courant, ChampDiscipline);
ZEM_MODIFIER_LISTE_TABLE(Discipline, Professeurs, ChampDiscipline);
ZEM_MODIFIER_TABLE(TravailEnDemiJournee, Professeur, Courant, ChampTravailEnDemiJournee);
ZEM_MODIFIER_TABLE(QuotiteService, Professeur, Courant, ChampQuotiteService);
ZEM_MODIFIER_LISTE_TABLE(QuotiteService, Professeurs, ChampQuotiteService);
ZEM_MODIFIER_TABLE(MaxHeuresServices, Professeur, Courant, ChampMaxHeuresServices);
ZEM_MODIFIER_LISTE_TABLE(MaxHeuresServices, Professeurs, ChampMaxHeuresServices);
ZEM_MODIFIER_TABLE(MaxMatinsTravailles, Professeur, Courant, ChampMaxMatinsTravailles);
ZEM_MODIFIER_TABLE(MaxApresMidisTravailles, Professeur, Courant, ChampMaxApresMidisTravailles);
ZEM_MODIFIER_TABLE(JoursLibresGarantis, Professeur, Courant, ChampJoursLibresGarantis);
ZEM_MODIFIER_TABLE(DemiJoursLibresGarantis, Professeur, Courant, ChampDemiJoursLibresGarantis);
ZEM_MODIFIER_TABLE(Statut, Professeur, Courant, ChampStatut);
ZEM_MODIFIER_LISTE_TABLE(Statut, Professeurs, ChampStatut);
ZEM_MODIFIER_TABLE(RemplacantPotentiel, Professeur, Courant, ChampRemplacantPotentiel);
ZEM_MODIFIER_LISTE_TABLE(RemplacantPotentiel, Professeurs, ChampRemplacantPotentiel);
ZEM_MODIFIER_TABLE(NombreHeuresP1, Professeur, Courant, ChampNombreHeuresP1);
ZEM_MODIFIER_TABLE(LieuNaissance, Professeur, Courant, ChampLieuNaissance);
ZEM_MODIFIER_TABLE(Diplome, Professeur, Courant, ChampDiplome);
ZEM_MODIFIER_TABLE(EtablissementVS, Professeur, Courant, ChampEtablissementVS);
ZEM_MODIFIER_TABLE(DureeComplementaireService, Professeur, Courant,
                   ChampDureeComplementaireService);
ZEM_MODIFIER_TABLE(Commentaire, Professeur, Courant, ChampCommentaire);
ZEM_MODIFIER_TABLE(DateEntreeEchelon, Professeur, Courant, ChampDateEntreeEchelon);
ZEM_MODIFIER_LISTE_TABLE(DateEntreeEchelon, Professeurs, ChampDateEntreeEchelon);
ZEM_MODIFIER_TABLE(NoteInspection, Professeur, Courant, ChampNoteInspection);
ZEM_MODIFIER_TABLE(DateNaissance, Professeur, Courant, ChampDateNaissance);
ZEM_MODIFIER_TABLE(NumeroInsee, Professeur, Courant, ChampNumeroInsee);
ZEM_MODIFIER_TABLE(Matiere, Professeur, Courant, ChampMatiere);
ZEM_MODIFIER_LISTE_TABLE(Matiere, Professeurs, ChampMatiere);
ZEM_MODIFIER_TABLE(AccepteSMS, Professeur, Courant, ChampAccepteSMS);

// Texte<Champ>ProfesseurCourant: booleans as Vrai or Faux, durations as the user
// shows them, numbers in decimal.
ZEM_TEXTE_CHAMP_TABLE(TravailEnDemiJournee, Professeur, Courant, Booleen);
ZEM_TEXTE_CHAMP_TABLE(RemplacantPotentiel, Professeur, Courant, Booleen);
ZEM_TEXTE_CHAMP_TABLE(AccepteSMS, Professeur, Courant, Booleen);
ZEM_TEXTE_CHAMP_TABLE(QuotiteAnnuelle, Professeur, Courant, Duree);
ZEM_TEXTE_CHAMP_TABLE(QuotiteService, Professeur, Courant, Duree);
ZEM_TEXTE_CHAMP_TABLE(MaxHeuresServices, Professeur, Courant, Duree);
ZEM_TEXTE_CHAMP_TABLE(DureeRestante, Professeur, Courant, Duree);
ZEM_TEXTE_CHAMP_TABLE(DureeComplementaireService, Professeur, Courant, Duree);
ZEM_TEXTE_CHAMP_TABLE(JoursLibresGarantis, Professeur, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(DemiJoursLibresGarantis, Professeur, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(NombreHeuresP1, Professeur, Courant, Entier);
ZEM_TEXTE_CHAMP_TABLE(NoteInspection, Professeur, Courant, Entier);
ZEM_REFERENCE_TABLE(Civilite, Civilite, Professeur, Professeurs, Courant);
ZEM_REFERENCE_TABLE(Discipline, Discipline, Professeur, Professeurs, Courant);
ZEM_REFERENCE_TABLE(Statut, Statut, Professeur, Professeurs, Courant);
ZEM_REFERENCE_TABLE(EtablissementVS, EtablissementVS, Professeur, Professeurs, Courant);
ZEM_REFERENCE_TABLE(Matiere, Matiere, Professeur, Professeurs, Courant);

// The day, morning and afternoon maxima: a new day maximum lowers the two
// others that exceed it; a morning or afternoon maximum is lowered to the day
// maximum.
bool ModifierMaxHeuresParJourProfesseurCourant(std::int32_t places);
bool ModifierMaxHeuresMatinProfesseurCourant(std::int32_t places);
bool ModifierMaxHeuresApresMidiProfesseurCourant(std::int32_t places);
bool ModifierMaxHeuresParJourProfesseur(std::uint32_t numero, std::int32_t places);
bool ModifierMaxHeuresMatinProfesseur(std::uint32_t numero, std::int32_t places);
bool ModifierMaxHeuresApresMidiProfesseur(std::uint32_t numero, std::int32_t places);

// A new teacher (names cut to 30 and 16), current when made; false when a
// teacher of those names exists (case ignored).
bool CreerProfesseur(std::string_view nom, std::string_view prenom);
// The undesignated teacher, inserted as it stands (no command of its own).
bool CreerProfesseurNonDesigne();
bool AllerAuProfesseurNonDesigne();
std::uint32_t NumeroProfesseurNonDesigne();
// The current teacher's name is the undesignated teacher's whole name.
bool EstProfesseurNonDesigne();
// The name of the undesignated teacher (translated).
std::string NomProfesseurNonDesigne();
bool AllerAuProfesseurDeNom(std::string_view nom, std::string_view prenom);
bool EstProfesseurMultiple();

// Walks of the teachers of a list (from the last, live ones; stops at the
// first action answering false; true when one answered true before), and the
// walk actions that add the current teacher's Numero, or its rank in name
// order, to a sorted list (they answer false).
bool ParcourirListeProfesseurs(const TListeNumeros& liste, const std::function<bool()>& action);
bool AjouterProfesseurCourantALaListe(TListeNumeros& liste);
bool AjouterRangProfesseurCourantALaListe(TListeNumeros& liste);

// After an old-format base is read: a discipline that is 0 or stands for no
// record becomes the default discipline.
void CorrigerDisciplinesProfesseurs();

// Texts of the current teacher.
// mode 0 Nom; 1 Prénom; 2 Nom Prénom; 3 Nom P.; 4 initials; 5, 6, 7 the
// modes 2, 3, 0 after the civility; 8 Prénom Nom; 9 mode 8 after the
// civility; 10 mode 2 then the civility in brackets.
std::string LibelleProfesseurCourant(int mode);
std::string LibelleProfesseur(std::uint32_t numero, int mode);
std::string TexteInfosProfesseurCourant();
std::string TexteNombreDOccurencesProfesseurCourant();
// The labels of the civility, the status, the establishment and the subject.
std::string CiviliteProfesseurCourant();
std::string CiviliteProfesseur(std::uint32_t numero);
std::string LibelleDisciplineProfesseurCourant();
std::string NomDisciplineProfesseurCourant();
// The computed values, brought up to date first.
std::int32_t OccupationPondereeProfesseurCourant();
std::int32_t AHEProfesseurCourant();
std::int32_t DechargeProfesseurCourant();
std::int32_t DemiJourneesAbsenceProfesseurCourant();
std::string TexteOccupationPondereeProfesseurCourant();
std::string TexteAHEProfesseurCourant();
std::string TexteDechargeProfesseurCourant();
std::string TexteServiceHorsDechargeProfesseurCourant();
std::string TexteDemiJourneesAbsenceProfesseurCourant();
std::string TexteMaxHeuresParJourProfesseurCourant();
std::string TexteMaxHeuresMatinProfesseurCourant();
std::string TexteMaxHeuresApresMidiProfesseurCourant();
std::string TexteMaxHeuresProfesseurCourant();
std::string TexteMaxMatinsTravaillesProfesseurCourant();
std::string TexteMaxApresMidisTravaillesProfesseurCourant();
std::string TexteMaxDemiJourneesTravailleesProfesseurCourant();
std::string TexteLibresGarantisProfesseurCourant();
std::string StatutProfesseurCourant();
std::string TexteDateNaissanceProfesseurCourant();
std::string TexteDateEntreeEchelonProfesseurCourant();
std::string EtablissementVSProfesseurCourant();
std::string LibelleMatiereProfesseurCourant();
// A count of grid places as hours: "*" for 0, whole hours in decimal, else
// hours, a separator and the remainder in minutes (hours and minutes shown)
// or in hundredths of an hour.
std::string TexteNombreDePlaces(std::int32_t places);

// The maxima per day, morning and afternoon of a resource converted from the
// grid of one base to the grid of another, each capped by the other base's
// day.
void ConvertirMaxHeures(std::int32_t& jour, std::int32_t& matin, std::int32_t& apresMidi,
                        std::int32_t baseSource, std::int32_t baseCible);

// Services of other parts of the program, set by them as they are built.
struct TServices {
  // Brings the computed values of the current teacher up to date.
  std::function<void()> MettreAJourValeursCalculees;
  // The teacher that a record of the old resource table of an old-format
  // file stands for (its place in that table); 0 for none.
  std::function<std::uint32_t(std::uint32_t rang)> ProfesseurDeRessourceAncienne;
  // Recomputes the post hours of every discipline (after the deletion of a
  // teacher of another discipline than the default one).
  std::function<void()> CalculerHeuresPosteDisciplines;
  // After a change of a teacher's discipline: his distribution services
  // made for his discipline are given back.
  std::function<void(std::uint32_t professeur)> DisciplineChangee;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinProfesseur
}  // namespace zem
