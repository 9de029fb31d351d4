#pragma once
// The establishments of a base (table ETABLISSEMENT): the main establishment
// (rank 0), which a base receives when it is created, and the additional ones
// (rank 1) that imports and merges bring in. A record holds the identity of
// an establishment (name, address, kind, national number NumeroRNE, post
// code, town...), what the base knows of its origin (date of the GEP files,
// number and school year found in the STS-Web files, public or private,
// sensitive, how the base was built) and the folder of the export to the
// marks program.
//
// Two establishments never share a NumeroRNE, whatever the case of its
// letters, the empty number included. The main establishment is deleted only
// when forced; deleting an establishment changes no other table. The kind is
// 0 (none) or a record of GENREETABLISSEMENT; deleting a kind gives its
// establishments the default kind. NumeroRNESTS, Statut and Sensible are
// what the national file says: only its import sets them, a merged base
// keeping its own.
//
// Files keep the establishments in four layouts (720 bytes before 11.0.1.0,
// 728 before 12, 984 before 12.0.7.0, 1000 since); bases before version 11
// kept the main establishment in their parameters, from which it is made
// when they are read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "store/WinFusion.h"

namespace zem {

struct TEtablissement {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<255> Nom;
  std::int32_t RangEtablissement;  // 0 the main establishment, 1 an additional one
  ShortString<255> Adresse;
  std::uint32_t GenreEtablissement;  // a GENREETABLISSEMENT record; 0 none
  ShortString<8> NumeroRNE;          // national number of the establishment
  ShortString<5> CP;
  ShortString<30> Ville;
  ShortString<30> Academie;
  ShortString<40> Departement;
  ShortString<20> TelSecretariat;
  ShortString<20> TelScolarite;
  ShortString<20> Fax;
  TDateTime DateFichiersGEP;      // of the GEP files imported; 0 none
  ShortString<8> NumeroRNESTS;    // found in the STS-Web files
  std::int32_t AnneeScolaireSTS;  // of the STS-Web files
  std::uint8_t Statut;            // 0 public, 1 private
  std::uint8_t Sensible;          // classed sensitive (a boolean byte)
  // How the base was built: 0 a new base, 1 from GEP, 2 from STS-Web, 3 other.
  std::uint8_t OrigineConstruction;
  ShortString<255> CheminExportTamrel;  // folder of the export to the marks program
};

// The options of a merge of bases, as the merge hands them to the tables:
// the establishments read the option bits and the NumeroRNE chosen for the
// bit OptionNumeroChoisi.
using TOptionsFusionEtablissements = TDonneesFusion;

namespace WinEtablissement {

inline constexpr std::uint8_t CodeTable = 0x7E;
inline constexpr std::uint32_t TailleFichier = 1000;
inline constexpr std::uint32_t TailleAvant11_0_1 = 720;
inline constexpr std::uint32_t TailleAvant12 = 728;
inline constexpr std::uint32_t TailleAvant12_0_7 = 984;
// Indexes 3 and 4.
inline constexpr std::uint32_t IndexRang = 3;  // the main establishment first
inline constexpr std::uint32_t IndexNumeroRNE = 4;
inline constexpr std::int32_t RangPrincipal = 0;
inline constexpr std::int32_t RangSupplementaire = 1;
// Fields of the setters (commands 0x807E02nn).
inline constexpr std::uint8_t ChampNom = 0x00, ChampRang = 0x01, ChampAdresse = 0x02,
                              ChampGenre = 0x03, ChampNumeroRNE = 0x04, ChampCP = 0x05,
                              ChampVille = 0x06, ChampAcademie = 0x07, ChampDepartement = 0x08,
                              ChampTelSecretariat = 0x09, ChampTelScolarite = 0x0A, ChampFax = 0x0B,
                              ChampDateFichiersGEP = 0x0C, ChampNumeroRNESTS = 0x0D,
                              ChampAnneeScolaireSTS = 0x0E, ChampStatut = 0x0F,
                              ChampSensible = 0x10, ChampOrigineConstruction = 0x11,
                              ChampCheminExportTamrel = 0x12;
// Fields of the dump, from 3 (Nom) to 21 (CheminExportTamrel) in record order.
inline constexpr int DecrireNom = 3, DecrireRang = 4, DecrireAdresse = 5, DecrireGenre = 6,
                     DecrireNumeroRNE = 7, DecrireDateFichiersGEP = 15,
                     DecrireCheminExportTamrel = 21;
// The usage bit that the establishments set in their kinds.
inline constexpr int BitGenre = 1;
// How the base was built.
inline constexpr std::uint8_t OrigineNouvelleBase = 0, OrigineGEP = 1, OrigineSTS = 2,
                              OrigineAutre = 3;
// The options of a merge set by its check: the target's main establishment
// takes the source's number (0x20), the source's main establishment takes
// the target's (0x40) or the number chosen (0x10).
inline constexpr std::uint8_t OptionNumeroChoisi = 0x10, OptionNumeroSourceVersCible = 0x20,
                              OptionNumeroCibleVersSource = 0x40;
// The kinds of import of EtablissementPourImport.
inline constexpr std::uint8_t ImportInconnu = 0, ImportPrincipal = 1, ImportSupplementaire = 2,
                              ImportMiseAJourPremier = 3, ImportMiseAJourDernier = 6;
// The bytes of the establishment data that the parameters of bases before
// version 11 hold, and that are used.
inline constexpr std::size_t TailleBlocAncien = 700;

// The common pattern: DeclarerTableEtablissement, AllerALEtablissementDIdent,
// AllerALEtablissementDePosition, IdentEtablissement, ExisteEtablissement,
// NombreDEtablissements, ParcourirEtablissements, InsererEtablissementCourant
// (refused when the buffer's NumeroRNE is taken), SupprimerEtablissementCourant,
// CreerEtablissementsParDefaut, VerifierTableEtablissement,
// DecrireEtablissement, FusionnerEtablissements...
ZEM_ROUTINES_TABLE(TEtablissement, Etablissement, Etablissements, ALEtablissement, DEtablissements,
                   Courant, Etablissements);
// <Champ>EtablissementCourant and <Champ>Etablissement (empty for a number
// that is no establishment).
ZEM_CHAMP_TABLE(Nom, Etablissement, Courant);
ZEM_CHAMP_TABLE(Adresse, Etablissement, Courant);
ZEM_CHAMP_TABLE(NumeroRNE, Etablissement, Courant);
ZEM_CHAMP_TABLE(CP, Etablissement, Courant);
ZEM_CHAMP_TABLE(Ville, Etablissement, Courant);
ZEM_CHAMP_TABLE(Academie, Etablissement, Courant);
ZEM_CHAMP_TABLE(Departement, Etablissement, Courant);
ZEM_CHAMP_TABLE(TelSecretariat, Etablissement, Courant);
ZEM_CHAMP_TABLE(TelScolarite, Etablissement, Courant);
ZEM_CHAMP_TABLE(Fax, Etablissement, Courant);
ZEM_CHAMP_TABLE(NumeroRNESTS, Etablissement, Courant);
ZEM_CHAMP_TABLE(CheminExportTamrel, Etablissement, Courant);
// The setters, each cut to the field's capacity: Modifier<Champ>
// EtablissementCourant and Modifier<Champ>Etablissement (a record, position
// kept). The NumeroRNE is refused when another establishment has it, the
// kind unless it is 0 or a kind of the base.
ZEM_MODIFIER_TABLE(Nom, Etablissement, Courant, ChampNom);
ZEM_MODIFIER_TABLE(RangEtablissement, , Courant, ChampRang);
ZEM_MODIFIER_TABLE(Adresse, Etablissement, Courant, ChampAdresse);
ZEM_MODIFIER_TABLE(GenreEtablissement, , Courant, ChampGenre);
ZEM_MODIFIER_TABLE(NumeroRNE, Etablissement, Courant, ChampNumeroRNE);
ZEM_MODIFIER_TABLE(CP, Etablissement, Courant, ChampCP);
ZEM_MODIFIER_TABLE(Ville, Etablissement, Courant, ChampVille);
ZEM_MODIFIER_TABLE(Academie, Etablissement, Courant, ChampAcademie);
ZEM_MODIFIER_TABLE(Departement, Etablissement, Courant, ChampDepartement);
ZEM_MODIFIER_TABLE(TelSecretariat, Etablissement, Courant, ChampTelSecretariat);
ZEM_MODIFIER_TABLE(TelScolarite, Etablissement, Courant, ChampTelScolarite);
ZEM_MODIFIER_TABLE(Fax, Etablissement, Courant, ChampFax);
ZEM_MODIFIER_TABLE(DateFichiersGEP, Etablissement, Courant, ChampDateFichiersGEP);
ZEM_MODIFIER_TABLE(NumeroRNESTS, Etablissement, Courant, ChampNumeroRNESTS);
ZEM_MODIFIER_TABLE(AnneeScolaireSTS, Etablissement, Courant, ChampAnneeScolaireSTS);
ZEM_MODIFIER_TABLE(Statut, Etablissement, Courant, ChampStatut);
ZEM_MODIFIER_TABLE(Sensible, Etablissement, Courant, ChampSensible);
ZEM_MODIFIER_TABLE(OrigineConstruction, Etablissement, Courant, ChampOrigineConstruction);
ZEM_MODIFIER_TABLE(CheminExportTamrel, Etablissement, Courant, ChampCheminExportTamrel);
// VerifierGenreEtablissementCourant: a kind that is neither 0 nor a kind of
// the base is told ("NumeroGenreEtablissement incorrect pour le
// Etablissement ..."), then set to the default kind when correcting.
ZEM_REFERENCE_TABLE(Genre, GenreEtablissement, Etablissement, Etablissements, Courant);

inline void DefinirIndexEtablissements() { DefinirIndexEtablissement(); }

// ---- Navigation (the record found becomes current)
// The first establishment of that rank.
bool AllerALEtablissementDeRang(std::int32_t rang);
bool AllerALEtablissementPrincipal();
// Cut to 8 characters, case ignored.
bool AllerALEtablissementDeNumeroRNE(std::string_view numeroRNE);
std::uint32_t NumeroEtablissementCourant();
// Position kept; 0 when the base has no main establishment.
std::uint32_t NumeroEtablissementPrincipal();
bool EstMultiEtablissement();
// The current record is the main establishment; the second form reads it
// again from the store first.
bool EstEtablissementPrincipalCourant();
bool EtablissementCourantEstPrincipal();

// ---- Readers of a field as a text (the current record; or a record,
// position kept, empty for a number that is no establishment)
std::string LibelleGenreDeLEtablissementCourant();
std::string LibelleGenreDeLEtablissement(std::uint32_t numero);
// The date in that format (FormatDateTime); empty when it is 0 or less.
std::string DateFichiersGEPEtablissementCourant(std::string_view format);
std::string DateFichiersGEPEtablissement(std::uint32_t numero, std::string_view format);
std::string AnneeScolaireSTSEtablissementCourant();
// "PUBLIC", "PRIVE" or "statut inconnu".
std::string StatutEtablissementCourant();
// The texts of "WinConst/Vrai" and "WinConst/Faux".
std::string SensibleEtablissementCourant();
// "Nouvelle base", "GEP", "STSWEB", "Autre", or empty for another value.
std::string OrigineConstructionEtablissementCourant();
// The byte itself; 0 for a number that is no establishment.
std::uint8_t SensibleEtablissement(std::uint32_t numero);
// Of the main establishment; 0 when there is none (or no store yet).
std::uint8_t StatutEtablissementPrincipal();
std::uint8_t OrigineConstructionEtablissementPrincipal();
// "<kind> <name> - <NumeroRNE>"; the short one "<kind> <name>".
std::string DescriptionEtablissementCourant();
// The label the exports show: "<kind> <name> - <NumeroRNE>".
inline std::string LibelleCompletEtablissementCourant() { return DescriptionEtablissementCourant(); }
// The folder of the automated export to the marks product, as typed.
inline bool ModifierCheminExportTamrelCourant(std::string_view chemin) {
  return ModifierCheminExportTamrelEtablissementCourant(chemin);
}
// The date of the current establishment's GEP files, "dd mmmm yyyy" (the
// month's name); empty without GEP files.
inline std::string TexteDateFichiersGEP() { return DateFichiersGEPEtablissementCourant("dd mmmm yyyy"); }
std::string DescriptionCourteEtablissementCourant();
std::string DescriptionCourteEtablissement(std::uint32_t numero);

// ---- Questions on the whole table
// An establishment has that NumeroRNE (cut to 8 characters, case ignored).
bool ExisteNumeroRNE(std::string_view numeroRNE);
std::uint32_t NombreEtablissementsAvecNumeroRNE();
bool NumeroRNEEtablissementPrincipalVide();
bool ExisteEtablissementAvecDateGEP();
bool EstEtablissementUniqueAvecDateGEP();

// ---- Walks (each establishment made current; an action answering true
// stops the walk, which then answers true)
bool ParcourirEtablissementsDuGenre(std::uint32_t genre, const std::function<bool()>& action);
// Of the current GENREETABLISSEMENT record.
bool ParcourirEtablissementsDuGenreCourant(const std::function<bool()>& action);
// Walk actions that go on: the current establishment's number added to the
// list; its kind set to the default kind.
bool AjouterNumeroEtablissementCourant(std::vector<std::uint32_t>& liste);
bool ReinitialiserGenreEtablissementCourant();

// ---- Changes
// A new establishment of that rank, every other field zero or empty (under
// 0x807E0100); the new record current.
bool CreerEtablissement(std::int32_t rang);
// Every establishment in the order of their positions in the file, until one
// is refused; true when none was.
bool ModifierOrigineConstructionEtablissements(std::uint8_t origine);

// ---- Imports, merges, the parameters of old bases
// The establishment an import goes into, by the NumeroRNE of the imported
// files and the kind of import: 1 the main establishment; 2 a new
// additional one; 3 to 6 the establishment chosen by the user, whose number
// is set when it has none. `numero` gets the establishment (0 when none). A
// refusal is told in `message` when it is given, else in a message box; an
// update into an establishment of another number asks the user, whose
// confirmation answers true.
bool EtablissementPourImport(std::string_view numeroRNE, std::uint8_t genreImport,
                             std::uint32_t& numero, std::string* message,
                             std::uint32_t numeroChoisi);
// The establishment a GEP reading goes into, by the RNE read from its folder
// and the kind of its operation (1 a new base: the main establishment; 2 a
// second establishment; 3 to 6 the updates; 7 a new base from the reduced
// layout, as 3): the establishment of that RNE (case ignored) when the base
// has it; else the one EtablissementPourImport gives, the updates into the
// main establishment. `numero` gets it; false (0) with the refusal in
// `message` when given, else shown.
bool TrouverOuCreerEtablissement(std::string_view numeroRNE, std::uint8_t genre,
                                 std::uint32_t& numero, std::string* message);
// The main establishment made from the establishment data of the parameters
// of a base before version 11 (the first 700 bytes; fewer bytes read as
// zeros after them). Its kind is the block's, or the default kind for 0.
void ImporterEtablissementAncienFormat(std::span<const std::uint8_t> bloc);
// The date of the GEP files of those parameters, given to the main
// establishment (a date above 0 also marks the base as built from GEP).
void ImporterDateEtablissementAncienne(TDateTime date);
// The establishment an import of the national staff-and-services file
// works on, by the national number of the file's establishment and the
// run's mode (2 a second establishment, 3 correspondences, 4 the teachers'
// update): the establishment of that number (case ignored) when the base
// has it; else, in mode 2 on a base of one establishment, a new additional
// establishment of that number. True with `numero`; false with the refusal
// in `message` (a number that a mode-2 base of two establishments cannot
// take, or that modes 3 and 4 do not find).
bool ControlerEtablissement(std::string_view numeroRNE, std::uint8_t mode, std::uint32_t& numero,
                            std::string& message);
// Whether the establishments of the base in slot `source` can join those of
// the base in slot `cible`: true, with the options that make the two main
// establishments share a number when one lacks it; false, told in `message`
// when given (else in a message box), when the source has several
// establishments and the target a single one without number, or when the
// two bases would hold three numbers or more (but exactly three when the
// source's only establishment has none, the number then being chosen).
bool VerifierFusionEtablissements(std::int32_t source, std::int32_t cible, std::uint8_t& options,
                                  std::string* message);
// After the table was read (the first base, or another one while a base is
// converted): the import source is chosen again.
bool ApresLectureEtablissements();

// Services of other parts of the program; each does nothing until its owner
// installs it (tests may replace them).
struct TServicesEtablissement {
  // The import source shown by the import screens chosen again ("SCONET"
  // when the base was built from STS-Web, else "GEP").
  std::function<void()> ChoisirSourceImport;
  // A base is being converted into a new one.
  std::function<bool()> ConversionEnCours;
};
inline TServicesEtablissement Services;

// A private establishment built from STS-Web keeps its groups' contracts in
// step with their classes.
bool ContratsDesGroupesSuivis();

void Initialiser();
void Finaliser();

}  // namespace WinEtablissement
}  // namespace zem
