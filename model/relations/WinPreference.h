#pragma once
// The parameters of a base: one TypeInfosBase per open base, read and written
// directly by code of every subsystem (there are no accessors):
//
//   TypeInfosBase& p = WinPreference::InfosBaseCourante();
//   if (p.RegrouperMiJournee) ...
//
// The record's byte offsets are those of the parameter block of the base
// file, which stores it as a sequence of pieces (a piece of offset O and size
// S holds the S bytes of the record from O, integers little-endian). Each
// piece is encoded and decoded field by field from a zero-filled buffer, by
// the layout of the file's version: pieces a version does not hold are absent
// and the record keeps its value, or takes the default the layout gives.
// Padding and the bytes past a text's length are written as zeros.
//
// Three arrays and one text belong to the parameters without being plain data
// of the record: the times of the places (WinOuverture::DonneesBases, which
// allocates them with the base's working data), the hour sequences and the
// root file of the web publication (kept here, per base). The record's 4-byte
// slots that would point at them stay zero.
//
// The grid geometry cache derived from the record is WinOuverture's
// TypeGeometrieGrille (WinPreference::DimensionsGrille gives it): it is filled
// when the block is read, read back when the block is written (it is the
// authority for the grid's shape then), and recomputed from the record when
// the base's working data is allocated.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "framework/Version.h"
#include "model/relations/WinLogoEtablissement.h"
#include "store/FluxFichier.h"
#include "store/ModesConsultation.h"
#include "store/NetBase.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinOuverture.h"

namespace zem {

// One lunch service of the half-board settings.
struct TServiceDemiPension {
  std::int32_t DebutService;    // first place of the service
  std::int32_t FinService;      // place after the service
  std::int32_t MaximumClasses;  // most classes the service takes
  // Classes eating at the service, per week (1 first) and day index.
  std::int32_t OccupationService[52][7];
  std::uint8_t ServiceActif;
  std::uint8_t Reserve[3];
};
static_assert(sizeof(TServiceDemiPension) == 1472);

// The midday break and half-board settings: a place of the day below
// DebutDemiPension is in the morning, one at or after FinDemiPension in the
// afternoon.
struct TParametresDemiPension {
  std::uint8_t DemiPension;  // half-board managed
  std::uint8_t Repartition;  // the maxima of classes per service apply
  std::uint8_t Reserve[2];
  std::int32_t DebutDemiPension;
  std::int32_t FinDemiPension;
  TServiceDemiPension ServiceDemiPension[4];
};
static_assert(sizeof(TParametresDemiPension) == 5900);

// A break between two places at which a teacher or a class may change sites.
struct TPauseSite {
  std::uint8_t Active;
  std::uint8_t Reserve[3];
  std::int32_t Place;
};

// The management of sites and journeys.
struct TParametresSites {
  // 0 off, 1 site changes allowed at any moment, 2 only at the breaks.
  std::uint8_t ModeChangementSite;
  std::uint8_t Reserve1[3];
  TPauseSite Pauses[3];
  std::int32_t Reserve2;
  std::int32_t MaxChangementsProfesseurs;
  std::int32_t MaxChangementsClasses;
};
static_assert(sizeof(TParametresSites) == 40);

// The hour sequences of the day: the label of hour h (places h x places per
// hour to (h + 1) x places per hour - 1), shown on the screen, printed.
struct TSequenceHoraire {
  ShortString<3> Libelle;
  std::uint8_t AfficheEcran;
  std::uint8_t AfficheImpression;
};
static_assert(sizeof(TSequenceHoraire) == 6);

// The options of a placement run (members 0 to 55; members 29 to 32 are
// stored with the base).
using TypeOptionsCalcul = Ensemble<0, 55>;
static_assert(sizeof(TypeOptionsCalcul) == 7);

// The parameters of one base (see the file's comment). Day indexes count from
// PremierJourDeLaSemaine; days of the week are 1 (Sunday) to 7 (Saturday).
struct TypeInfosBase {
  // The version of the program that wrote the base ("ZEM" and four numbers);
  // the same 272 bytes head the base file.
  TypeVersion Version;
  // The base may be opened in consultation (written as 1).
  std::uint8_t ConsultationAutorisee;
  std::uint8_t Reserve273[7];
  std::uint8_t Reserve280[16];  // stored, no meaning: written as zeros
  // Coded passwords of the two consultation modes (16 characters each).
  ShortString<16> MotDePasseConsultation1;
  std::uint8_t Reserve313[3];
  TypeFonctionnalitesConsultation DroitsConsultation1;
  ShortString<16> MotDePasseConsultation2;
  std::uint8_t Reserve357[3];
  TypeFonctionnalitesConsultation DroitsConsultation2;
  // Without a consultation mode, consultation may change the print settings.
  std::uint8_t ModificationImpressionSansMotDePasse;
  std::uint8_t Reserve385[3];
  std::uint8_t Reserve388[28];  // stored, no meaning: written as zeros
  std::uint8_t Reserve416;      // written as 0
  std::uint8_t Reserve417[3];
  // The grid.
  std::int32_t PlacesParJour;
  std::int32_t JoursParSemaine;
  std::int32_t HeuresParJour;
  std::int32_t PremierJourDeLaSemaine;
  std::int32_t DenominateurAlternance;  // weeks of the alternation cycle
  // The school year (whole days).
  TDateTime DateDebutAnnee;
  TDateTime DateFinAnnee;
  // Derived when the block is read, not stored.
  std::int32_t PlacesParHeure;    // PlacesParJour div HeuresParJour
  std::int32_t PlacesParSemaine;  // PlacesParJour x JoursParSemaine
  // The holiday weeks: not stored, recomputed from the public holidays.
  TypeDomaineHebdomadaire SemainesFeriees;
  // The worked days, one flag per day index; after a read exactly the grid's
  // number of days are set.
  std::uint8_t JoursOuvres[7];
  // Mornings and afternoons not worked, by day index (a day whose two flags
  // are set is not worked at all).
  std::uint8_t MatinsNonTravailles[8];
  std::uint8_t ApresMidisNonTravailles[8];
  std::uint8_t Reserve494[2];
  TParametresDemiPension DemiPension;
  // Days that have a half-board service, by day index.
  std::uint8_t JoursConcernesParDemiPension[7];
  // The morning and afternoon breaks: whether each exists, and its place in
  // the day (off and 255 before a read and after a reset).
  std::uint8_t RecreationActive[2];
  std::uint8_t PositionRecreation[2];
  std::uint8_t Reserve6407;
  TParametresSites ParametresSites;
  std::uint8_t Reserve6448[4];  // stored, no reader: written as zeros
  // The weeks of the school year, of fortnight 1 (week A) and of fortnight 2 (week B).
  TypeDomaineHebdomadaire SemainesAnnee;
  TypeDomaineHebdomadaire SemainesQ1;
  TypeDomaineHebdomadaire SemainesQ2;
  std::uint8_t Reserve6473[3];
  // Colours of the weeks (red in the low byte); the first two colour the
  // weeks of fortnight 1 and 2 in calendars.
  std::uint32_t CouleursSemaines[4];
  // The fortnights are shown (1 after a reset).
  std::uint8_t FrequencesActives;
  std::uint8_t Reserve6493[3];
  // Weights of the placement criteria; [4] against half-hour gaps (0 when
  // they are allowed, -200 otherwise), [10] grouping fortnight courses on
  // one place (-30 when grouping, 0 otherwise).
  std::int32_t PoidsCriteres[11];
  std::uint8_t Reserve6540[108];    // stored, no reader: written as zeros
  std::uint8_t RegrouperMiJournee;  // group courses around midday (else as early as possible)
  // Bit 0: spread the fortnight courses of a subject over both weeks; bit 1:
  // the subjects' maximum hours hold on each week; bits 2 and 3 (together):
  // the same for teachers and classes.
  std::uint8_t OptionsQuinzaine;
  std::uint8_t HeuresPleinesApresPause;  // times start again on full hours after the midday break
  std::uint8_t Reserve6651;
  // Pedagogical weights: the highest offered for a half day, and the limits
  // of a morning, a day and an afternoon (0: none).
  std::int32_t PoidsMaxDemiJournee;
  std::int32_t LimitePoidsMatin;
  std::int32_t LimitePoidsJournee;
  std::int32_t LimitePoidsApresMidi;
  // Day flags: days ignored by the free half-day and guaranteed-range constraints.
  std::uint8_t JourneesAIgnorer;
  std::uint8_t EquilibrerServicesDemiPension;
  std::uint8_t EtalerCours;  // the optimisation spreads courses over every day
  TypeOptionsCalcul OptionsCalcul;
  std::uint8_t Reserve6678[2];
  std::int32_t AssouplissementCourant;     // working value of the relaxation screens, not stored
  std::uint8_t TrousMiJourneeProfesseurs;  // free places around midday are gaps for teachers
  std::uint8_t TrousMiJourneeClasses;
  // MEF conformities taken from the imported GEP MEFs (1) or the base's own (0).
  std::uint8_t ConformiteMEF;
  std::uint8_t Reserve6687;
  std::uint32_t DernierNumeroServiceGEP;  // the highest GEP service number read
  std::uint8_t BaseIssueDeGEP;  // the base was built from GEP
  std::uint8_t FormatGEP;       // of the GEP folder last read (2 to 7)
  std::uint8_t Reserve6694;  // stored, no reader: written as 0
  // The service distributor takes teachers' unavailabilities into account.
  std::uint8_t RepartiteurIndisponibilites;
  // Forecast: the school's allocation in hours, of which overtime hours.
  std::int32_t TotalDGH;
  std::int32_t HSADGH;
  // Forecast head counts of a class and of a group.
  std::int32_t EffectifParClasse;
  std::int32_t EffectifParGroupe;
  std::uint8_t GererEleves;       // students are managed
  std::uint8_t GenreListeEleves;  // kind of resource chosen in the student list
  std::uint8_t Reserve6714[2];
  std::int32_t RessourceListeEleves;        // resource chosen in the student list
  std::int32_t ServiceProfesseurParDefaut;  // weekly service of a teacher, in minutes
  std::uint8_t OptionAffichageGrille;
  std::uint8_t AfficherDisciplineProfesseur;
  ShortString<10> NomSemaineA;  // names of the fortnight weeks in prints
  ShortString<10> NomSemaineB;
  ShortString<30> NomsExtractions[7];  // names of the saved extractions
  std::uint8_t Reserve6965[3];
  std::uint32_t Horaires1;          // 0: see the file's comment
  std::uint32_t Horaires2;          // 0
  std::uint32_t SequencesHoraires;  // 0
  // Automatic save and archiving.
  std::uint8_t SauvegardeAutomatique;
  std::uint8_t Reserve6981;
  std::uint16_t DelaiSauvegarde;
  std::uint8_t ArchivageAutomatique;
  std::uint8_t ModesArchivage;  // bit 0: an archive at every opening of the base
  std::uint8_t Reserve6986[2];
  std::int32_t HeureArchivage;  // time of day, in minutes
  ShortString<255> DossierArchives;
  std::int32_t NombreArchives;
  ShortString<255> CommentaireFichier;
  // Logo and letterhead of letters.
  TypeEnTete EnTete;
  // Bit 0: compact parent-teacher meetings for teachers; other bits: further
  // options of the meeting calculation.
  std::uint8_t CalculRencontres;
  std::uint8_t Reserve7933[3];
  std::uint8_t PrevisionParClasses;  // the forecast is made by planned classes
  std::uint8_t OptionDetailMEF;
  std::uint8_t Reserve7938[6];
  TDateTime DatePrevision;  // of the preparation of next year's class list
  // The automated export to the marks software: on or off; the changes that
  // trigger it (bit 0 the timetable, bit 1 the teachers' absences); at each
  // save (1) or each close (0); with two establishments, one set of files
  // for both (1) or one per establishment (0).
  std::uint8_t ExportAutoActif;
  std::uint8_t ExportAutoChangements;
  std::uint8_t ExportAutoAEnregistrement;
  std::uint8_t ExportAutoUnSeulJeu;
  std::uint8_t Reserve7956[4];
  TDateTime DerniereMAJSMS;   // last update of the SMS sending states
  std::uint32_t FichierHTML;  // 0: see the file's comment
  std::uint8_t Reserve7972[4];
};
static_assert(std::is_trivially_copyable_v<TypeInfosBase>);
static_assert(sizeof(TypeInfosBase) == 7976);
static_assert(offsetof(TypeInfosBase, ConsultationAutorisee) == 272);
static_assert(offsetof(TypeInfosBase, MotDePasseConsultation1) == 296);
static_assert(offsetof(TypeInfosBase, DroitsConsultation1) == 316);
static_assert(offsetof(TypeInfosBase, MotDePasseConsultation2) == 340);
static_assert(offsetof(TypeInfosBase, DroitsConsultation2) == 360);
static_assert(offsetof(TypeInfosBase, ModificationImpressionSansMotDePasse) == 384);
static_assert(offsetof(TypeInfosBase, Reserve416) == 416);
static_assert(offsetof(TypeInfosBase, PlacesParJour) == 420);
static_assert(offsetof(TypeInfosBase, DateDebutAnnee) == 440);
static_assert(offsetof(TypeInfosBase, PlacesParHeure) == 456);
static_assert(offsetof(TypeInfosBase, SemainesFeriees) == 464);
static_assert(offsetof(TypeInfosBase, JoursOuvres) == 471);
static_assert(offsetof(TypeInfosBase, MatinsNonTravailles) == 478);
static_assert(offsetof(TypeInfosBase, ApresMidisNonTravailles) == 486);
static_assert(offsetof(TypeInfosBase, DemiPension) == 496);
static_assert(offsetof(TypeInfosBase, JoursConcernesParDemiPension) == 6396);
static_assert(offsetof(TypeInfosBase, RecreationActive) == 6403);
static_assert(offsetof(TypeInfosBase, PositionRecreation) == 6405);
static_assert(offsetof(TypeInfosBase, ParametresSites) == 6408);
static_assert(offsetof(TypeInfosBase, SemainesAnnee) == 6452);
static_assert(offsetof(TypeInfosBase, SemainesQ2) == 6466);
static_assert(offsetof(TypeInfosBase, CouleursSemaines) == 6476);
static_assert(offsetof(TypeInfosBase, FrequencesActives) == 6492);
static_assert(offsetof(TypeInfosBase, PoidsCriteres) == 6496);
static_assert(offsetof(TypeInfosBase, RegrouperMiJournee) == 6648);
static_assert(offsetof(TypeInfosBase, PoidsMaxDemiJournee) == 6652);
static_assert(offsetof(TypeInfosBase, JourneesAIgnorer) == 6668);
static_assert(offsetof(TypeInfosBase, OptionsCalcul) == 6671);
static_assert(offsetof(TypeInfosBase, AssouplissementCourant) == 6680);
static_assert(offsetof(TypeInfosBase, TrousMiJourneeProfesseurs) == 6684);
static_assert(offsetof(TypeInfosBase, DernierNumeroServiceGEP) == 6688);
static_assert(offsetof(TypeInfosBase, RepartiteurIndisponibilites) == 6695);
static_assert(offsetof(TypeInfosBase, TotalDGH) == 6696);
static_assert(offsetof(TypeInfosBase, GererEleves) == 6712);
static_assert(offsetof(TypeInfosBase, RessourceListeEleves) == 6716);
static_assert(offsetof(TypeInfosBase, ServiceProfesseurParDefaut) == 6720);
static_assert(offsetof(TypeInfosBase, NomSemaineA) == 6726);
static_assert(offsetof(TypeInfosBase, NomSemaineB) == 6737);
static_assert(offsetof(TypeInfosBase, NomsExtractions) == 6748);
static_assert(offsetof(TypeInfosBase, Horaires1) == 6968);
static_assert(offsetof(TypeInfosBase, SauvegardeAutomatique) == 6980);
static_assert(offsetof(TypeInfosBase, DelaiSauvegarde) == 6982);
static_assert(offsetof(TypeInfosBase, HeureArchivage) == 6988);
static_assert(offsetof(TypeInfosBase, DossierArchives) == 6992);
static_assert(offsetof(TypeInfosBase, NombreArchives) == 7248);
static_assert(offsetof(TypeInfosBase, CommentaireFichier) == 7252);
static_assert(offsetof(TypeInfosBase, EnTete) == 7508);
static_assert(offsetof(TypeInfosBase, CalculRencontres) == 7932);
static_assert(offsetof(TypeInfosBase, PrevisionParClasses) == 7936);
static_assert(offsetof(TypeInfosBase, DatePrevision) == 7944);
static_assert(offsetof(TypeInfosBase, ExportAutoActif) == 7952);
static_assert(offsetof(TypeInfosBase, ExportAutoUnSeulJeu) == 7955);
static_assert(offsetof(TypeInfosBase, DerniereMAJSMS) == 7960);
static_assert(offsetof(TypeInfosBase, FichierHTML) == 7968);

namespace WinPreference {

// The version of the newest layout this reader knows (compared on its first
// three numbers): a later base is refused.
inline constexpr std::uint32_t VersionMaximale[3] = {12, 0, 9};
// Sizes of the stored relaxation set of the placement engine.
inline constexpr std::size_t TailleAssouplissements = 196;
inline constexpr std::size_t TailleAssouplissementsAvant11 = 133;
// The establishment data and date that files before version 11 carry.
inline constexpr std::size_t TailleEtablissementAvant11 = 1400;
// The archive folder of the former default, replaced when a version-11 base is read.
inline constexpr const char* AncienDossierArchives =
    WinArchivageEtSauvegarde::AncienDossierArchives;

// The parameters of a base slot (0 to 39; EListError otherwise), of the current base.
TypeInfosBase& InfosBase(std::int32_t base);
TypeInfosBase& InfosBaseCourante();
// The grid geometry cache of a slot: two identical records (the second is
// chosen by the grids of the second kind).
TypeGeometrieGrille& DimensionsGrille(std::int32_t base, int enregistrement = 0);
// The hour sequences and the root file of the web publication of a slot.
std::vector<TSequenceHoraire>& SequencesHoraires(std::int32_t base);
std::string& FichierHTML(std::int32_t base);
// The grid geometry of the slot computed again from its record (both records
// of the cache), and the process-wide places per hour with it.
void CalculerDimensionsGrille(std::int32_t base);

// Services of other parts of the program that the parameters call. Each has
// the least behaviour until its owner installs its own (see
// docs/placeholders.md); tests may replace them.
struct TServicesParametres {
  // The consultation modes of the current base given their defaults (before
  // the passwords are read, and by the reset).
  std::function<void()> ReinitialiserModesConsultation;
  // The letterhead of a record given its defaults.
  std::function<void(TypeInfosBase& infos)> InitialiserEnTete;
  // After the school year of the current base is set: the set of weeks of
  // the year, the current week.
  std::function<void()> CalculerSemainesDeLAnnee;
  std::function<void()> CalculerSemaineCourante;
  // The weight of grouping ([9] of PoidsCriteres) computed again over the courses.
  std::function<void()> CalculerPoidsRegroupement;
  // The relaxation set of the placement engine (base 0 only): loaded from the
  // bytes stored by a file of the given version (133 before 11, 196 after),
  // written as the 196 bytes of the current layout.
  std::function<void(std::span<const std::uint8_t> octets, const TypeVersion& version)>
      ChargerAssouplissements;
  std::function<void(std::span<std::uint8_t, TailleAssouplissements> octets)>
      EcrireAssouplissements;
  // Files before version 11: the establishment data and date stored in the
  // block, which the establishments' table takes.
  std::function<void(std::span<const std::uint8_t, TailleEtablissementAvant11> octets)>
      LireEtablissementAncien;
  std::function<void(TDateTime date)> LireDateEtablissementAncienne;
  // The school logo, one for the program (WinLogoEtablissement by default):
  // emptied before a block is read, read (from version 12) and written as its
  // last piece; `reste` is what is left of the counted block, lowered by what
  // the piece takes. False fails the piece.
  std::function<void()> ViderLogo;
  std::function<bool(TFluxFichier& flux, std::int64_t& reste)> LireLogo;
  std::function<bool(TFluxFichier& flux, std::int64_t& reste)> EcrireLogo;
};
inline TServicesParametres Services;
// The least behaviour of each service (installed at start-up).
TServicesParametres ServicesParDefaut();

// One piece of the block: fails when fewer bytes remain than asked or the
// stream moves fewer bytes; the remaining length is lowered by the size in
// every case.
bool LireMorceau(TFluxFichier& flux, void* adresse, std::size_t taille, std::int64_t& reste);
bool EcrireMorceau(TFluxFichier& flux, const void* adresse, std::size_t taille,
                   std::int64_t& reste);

// The extra-data reader of the base file: reads the block of `taille` bytes
// into the current base's parameters by the file's version (Version::VersionBase),
// declares the tables for that version, derives the grid. False, with the
// reason in NetBase::CodeEchecDonnees / DetailEchecDonnees, when a piece is
// missing, the grid or the dates are out of range, or the base was written by
// a later version (code 3).
bool LireInfosBase(TFluxFichier& flux, std::uint32_t taille);
// The extra-data writer: the current base's parameters in the current layout.
bool EcrireInfosBase(TFluxFichier& flux, std::int32_t limite);

// The management of sites by default: off, the first break enabled at place
// 1, the two others disabled, at most 3 changes of site for teachers and for
// classes.
void InitialiserParametresSites(TParametresSites& sites);

// The first day of the week of a new base: Monday (days are numbered from 1,
// Sunday).
inline constexpr std::int32_t PremierJourParDefaut = 2;
// Defaults of one slot; of slot 0 copied into every other slot.
void InitialiserInfosBase(std::int32_t base);
void InitialiserToutesInfosBase();

// The school year aligned on whole weeks of the base: the first date moved
// back to the first day of the week, the last forward to the day before it,
// a year of 364 days or more ending at the first date + 363. Every reader of
// a base runs it on the dates it read: a year read is never trusted.
void AlignerAnneeSurSemaines(TypeInfosBase& infos);
// The date (a whole day) moved back to the first day of its week, or forward
// to the last day of its week, the weeks of the current base starting on its
// PremierJourDeLaSemaine; a date already on that day is returned as it is.
TDateTime DebutDeSemaine(TDateTime date);
TDateTime FinDeSemaine(TDateTime date);

// The worked days of a parameter record by default: Monday to Saturday set,
// Sunday clear, placed by the day indexes of a week starting on day
// `premierJour` (1 Sunday ... 7 Saturday; Monday when out of range).
void JoursOuvresParDefaut(std::uint8_t (&jours)[7], int premierJour);
// The worked days of base B brought to exactly the NombreJours of its grid:
// the earliest flags set are kept, and when there are fewer, the earliest
// days not set are added.
void AjusterJoursOuvres(std::int32_t base);
// The school year of the current base starts today (moved back to the first
// day of the week) and lasts 364 days.
void CommencerAnneeAujourdhui();

// Snapshots of the parameters around a change that can be cancelled: the
// record, its arrays and its text kept aside once (false when a save is
// pending already), then put back (keep: the base takes fresh copies of the
// saved arrays only and the save stays pending) or dropped. A save belongs to
// the slot it was taken from.
bool SauverInfosBase(std::int32_t base);
bool RestaurerInfosBase(std::int32_t base, bool garder);
bool AbandonnerInfosBase(std::int32_t base);
bool SauvegardeEnCours();

void Initialiser();
void Finaliser();

}  // namespace WinPreference

}  // namespace zem
