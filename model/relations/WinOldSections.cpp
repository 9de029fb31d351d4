/*
 * Reads bases stored in the old file format into the current tables, in steps that Initialiser
 * registers with WinOldFichier: the parameter block, the sections, then the repairs made once the
 * sections are read. The steps share one stream, so a step that reads must consume the bytes of
 * its block even when nothing is kept. Resources are decoded into one 256-byte record, converted
 * into one of five tables, and their old place is memorised against the new record number so that
 * later steps can translate references. The parameter block must come first, since its grid sizes
 * and week sets determine how later blocks are read. Conversions by version are registered with
 * WinOldVe and run after an old file's sections, or when a base of the current format is checked.
 */
#include "model/relations/WinOldSections.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinEleveConseil.h"
#include "framework/Codage.h"
#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinInfoPoids.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinResso.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/relations/WinStatut.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinLieu.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"
#include "store/WinOldVe.h"
#include "store/Xi.h"

namespace zem::WinOldSections {

namespace {

// Initialiser must add these texts before it defines the sections, because section names that are
// not table names are translated at registration.
const Traduction::TTexte Textes[] = {
    {"WinOldSections/DatesIncorrectes",
     "Les dates de l'année scolaire de cette base sont incorrectes."},
    {"WinOldSections/PlanningAbsences", "le planning des absences"},
    {"WinOldSections/ParticipantsConseils", "les participants aux conseils de classe"},
    {"WinOldSections/Convocations", "les convocations aux conseils"},
    {"WinOldSections/ServicesPrevisionnels1", "les services prévisionnels"},
    {"WinOldSections/ServicesPrevisionnels2", "les services prévisionnels (suite)"},
};

using OctetsFichier::Lire32;
using WinOldFichier::TLectureAncienne;
using WinOldVe::LireExactement;

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

// True for versions earlier than the one listed. Inside DefinirConversions the same name
// designates a WinOldVe function that builds a guard instead of testing a version.
bool Avant(const TypeVersion& v, std::initializer_list<std::uint32_t> numeros) {
  return Version::EstAnterieure(v, numeros);
}

// Moves the stream forward by reading into a buffer that is thrown away; n may be 0, in which case
// nothing is consumed.
void Sauter(TFluxFichier& flux, std::size_t n) {
  std::vector<std::uint8_t> octets(n);
  LireExactement(flux, octets.data(), n);
}

// Reads a fixed-width string: one length byte, then capacite bytes that are in the file whatever
// the length says. The whole width is consumed, and a length byte above capacite is brought down
// to it so that the text never extends past the buffer.
template <std::size_t N>
void LireTexte(TFluxFichier& flux, ShortString<N>& texte, std::size_t capacite) {
  std::vector<std::uint8_t> octets(capacite + 1);
  LireExactement(flux, octets.data(), octets.size());
  const std::size_t n = std::min<std::size_t>(octets[0], capacite);
  texte = std::string_view(reinterpret_cast<const char*>(octets.data() + 1), n);
}

// The same 32 bits as Lire32, taken as signed, so FFFFFFFF reads as -1.
std::int32_t Entier(const std::uint8_t* p) { return static_cast<std::int32_t>(Lire32(p)); }

// ---- The old resource table ------------------------------------------------------

// One field of the 256-byte record taken from an older layout: its place in
// the new record and in the old one (or a constant).
struct TCopie {
  std::uint16_t Cible;
  std::int16_t Source;  // -1: the constant
  // Written as one byte or as a 32-bit number, depending on the width that Largeur gives for the
  // target.
  std::int32_t Constante = 0;
  // A string shorter in the old layout: its bytes there (length byte
  // included); 0: as in the new record.
  std::uint8_t LargeurSource = 0;
};

// Widths of the fields by their place in the 256-byte record (strings with
// their length byte); genre-dependent places give the genre.
std::size_t Largeur(std::uint16_t cible, std::uint8_t genre) {
  switch (cible) {
    case 0:
      return 31;
    case 31:
      return 17;
    case 76:
      return 41;
    case 176:
      return 11;
    case 188:
      return 6;
    case 195:
      return 61;
    case 132:
      // Place 132 is shared: for a group it holds NomGroupeGEP, a length byte and 16 characters,
      // and for a class or a teacher a four-byte number. Copying with the wrong genre would cut
      // the name or overwrite the fields that follow.
      return genre == 1 ? 17 : 4;
    case 140:
      // Place 140 likewise holds NomDivisionGEP for classes and parts (genres 2 and 3), but a
      // four-byte duration for teachers.
      return genre == 2 || genre == 3 ? 17 : 4;
    case 117:
    case 118:
    case 119:
    case 124:
    case 149:
    case 152:
    case 153:
    case 157:
    case 158:
    case 187:
    case 194:
      return 1;
    default:
      return 4;
  }
}

using TCopies = std::vector<TCopie>;

// One older layout: its size, the place of its genre byte, the common fields
// and those of each genre (0 teacher, 1 group, 2 class and part, 3 room).
struct TDispositionRessource {
  // Bytes that one record takes in the file; Copier also uses it as the limit beyond which it does
  // not read.
  std::uint32_t Taille;
  // The genre byte moves between layouts, so it is found through this offset before any field can
  // be interpreted.
  std::uint16_t Genre;
  TCopies Communs;
  // Indexed by group of genres and not by the genre byte itself: genres 2 and 3 share entry 2, and
  // genre 4 uses entry 3. DecoderRessourceAncienne does the mapping.
  std::array<TCopies, 4> ParGenre;
};

// Takes the first list by value, so shared lists such as p5 or k5 can be extended without being
// changed. Order matters in the result: when two copies name the same target, the later one wins.
TCopies Joindre(TCopies a, const TCopies& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Describes n consecutive four-byte fields that moved together. Suite(156, 76, 4) gives 156 from
// 76, 160 from 80, 164 from 84 and 168 from 88.
TCopies Suite(std::uint16_t cible, std::int16_t source, int n) {
  TCopies c;
  for (int k = 0; k < n; ++k)
    c.push_back(
        {static_cast<std::uint16_t>(cible + 4 * k), static_cast<std::int16_t>(source + 4 * k)});
  return c;
}

const std::vector<TDispositionRessource>& DispositionsRessources() {
  // Built once, at the first call. Targets that a layout does not mention keep the zero with which
  // the decoded record starts.
  static const std::vector<TDispositionRessource> d = [] {
    // The limits on mornings and afternoons worked, at places 118 and 119, are 8 wherever a layout
    // has no source for them. They belong to the common fields, which are copied first, so the
    // teacher lists p6 to p9 replace them with the values read.
    const TCopies huit = {{118, -1, 8}, {119, -1, 8}};
    // R1 and R2.
    const TCopies c1 = Joindre(
        {{0, 0}, {48, 20}, {52, 24}, {56, 32}, {60, 36}, {64, 40}, {68, 44}, {72, -1, 1}}, huit);
    const TCopies p1 = Joindre(
        Joindre({{128, 60}, {132, 64}, {140, 68}, {144, -1, 100}, {148, 72}}, Suite(156, 76, 4)),
        {{176, 92}, {187, 103}});
    const TCopies g1 = {{128, 60}, {132, 64}};
    const TCopies k1 = {{128, 60}, {132, 64}, {140, 68}, {157, 85}};
    // Place 72 is also in c1 as the constant 1; this later copy replaces it, so in these layouts
    // rooms alone bring an occurrence count of their own.
    const TCopies s1 = {{72, 60}, {128, 64}};
    // R3 and R4.
    const TCopies c3 = Joindre(
        {{0, 0}, {48, 32}, {52, 36}, {56, 44}, {60, 48}, {64, 52}, {68, 56}, {72, 60}}, huit);
    // The entry for place 76 gives a source width of 12: the old text has a length byte and 11
    // characters, where the new field takes 41 bytes. Without that width, the copy would take in
    // the fields that follow the text.
    const TCopies p3 = Joindre(Joindre(Joindre(Suite(128, 76, 2), Suite(140, 84, 3)),
                                       {{152, 96}, {153, 97}, {76, 104, 0, 12}}),
                               Joindre(Suite(156, 116, 4), {{176, 132}, {187, 143}}));
    const TCopies g3 = {{128, 76}, {132, 80}};
    const TCopies k3 = {{128, 76}, {132, 80}, {140, 84}, {157, 101}};
    const TCopies s3 = {{128, 76}};
    // R5 to R9.
    const TCopies c5 = Joindre(Joindre({{0, 0}, {31, 31}, {48, 48}, {52, 52}}, Suite(56, 60, 5)),
                               Joindre({{76, 88}}, huit));
    const TCopies p5 =
        Joindre(Joindre(Joindre(Suite(128, 136, 2), Suite(140, 144, 3)), {{152, 156}, {153, 157}}),
                Joindre(Suite(156, 164, 5), {{176, 184}, {187, 195}, {188, 196}, {194, 202}}));
    // Three more bytes stand before the free-day counts here, and with alignment they push every
    // later field four bytes further than in p5 (156 now comes from 168 instead of 164).
    const TCopies p6 =
        Joindre(Joindre(Joindre(Suite(128, 136, 2), Suite(140, 144, 3)),
                        {{117, 156}, {118, 157}, {119, 158}, {152, 159}, {153, 160}}),
                Joindre(Suite(156, 168, 5), {{176, 188}, {187, 199}, {188, 200}, {194, 206}}));
    const TCopies p7 = Joindre(p5, {{117, 129}, {118, 130}, {119, 131}});
    // From this layout on, six numbers run unbroken from place 128, so 136 is filled too and 140
    // comes from 148 instead of 144.
    const TCopies p8 = Joindre(
        Joindre(Suite(128, 136, 6), {{117, 160}, {118, 161}, {119, 162}, {152, 163}, {153, 164}}),
        Joindre(Suite(156, 172, 5), {{176, 192}, {187, 203}, {188, 204}, {194, 210}}));
    const TCopies p9 = Joindre(
        Joindre(Suite(128, 136, 6), {{117, 129}, {118, 130}, {119, 131}, {152, 160}, {153, 161}}),
        Joindre(Suite(156, 168, 5), {{176, 188}, {187, 199}, {188, 200}, {194, 206}}));
    const TCopies g5 = {{128, 136}, {132, 140}};
    const TCopies k5 = {{128, 136}, {132, 140}, {136, 144}, {140, 148}, {157, 165}};
    const TCopies s5 = {{128, 136}};
    const TCopies g8 = Joindre(g5, {{149, 157}});
    const TCopies k8 = Joindre(k5, {{158, 176}});
    // The row order must match RangDisposition. Size alone cannot identify a layout: 204 and 208
    // bytes each occur twice, with teacher fields at different places.
    return std::vector<TDispositionRessource>{
        {104, 56, c1, {p1, g1, k1, s1}},  {112, 56, c1, {Joindre(p1, {{188, 104}}), g1, k1, s1}},
        {144, 72, c3, {p3, g3, k3, s3}},  {152, 72, c3, {Joindre(p3, {{188, 144}}), g3, k3, s3}},
        {204, 132, c5, {p5, g5, k5, s5}}, {208, 132, c5, {p6, g5, k5, s5}},
        {204, 132, c5, {p7, g5, k5, s5}}, {212, 132, c5, {p8, g8, k8, s5}},
        {208, 132, c5, {p9, g8, k8, s5}},
    };
  }();
  return d;
}

// The row of the resource layout of a version; -1 for the 256-byte layout.
int RangDisposition(const TypeVersion& v) {
  // The tests go from the oldest version upwards and the first match wins, so they cannot be
  // reordered. Version 7.0.1 fails the first two and is earlier than 7.0.2, which gives row 2.
  if (Avant(v, {6, 1, 3})) return 0;
  if (Avant(v, {7})) return 1;
  if (Avant(v, {7, 0, 2})) return 2;
  if (Avant(v, {8})) return 3;
  if (WinOldVe::AvantHuitZeroSix(v)) return 4;
  if (Avant(v, {8, 0, 7})) return 5;
  if (Avant(v, {8, 5})) return 6;
  if (Avant(v, {8, 5, 3})) return 7;
  if (Avant(v, {9})) return 8;
  return -1;
}

// Copies one field into the decoded record. The genre must already be known, because it decides
// the width at places 132 and 140.
void Copier(const TCopie& c, const std::uint8_t* source, std::size_t taille, std::uint8_t genre,
            TRessourceAncienne& r, bool nomCourt) {
  const std::size_t l = Largeur(c.Cible, genre);
  if (c.Source < 0) {
    if (l == 1)
      r[c.Cible] = static_cast<std::uint8_t>(c.Constante);
    else
      OctetsFichier::Ecrire32(r.data() + c.Cible, static_cast<std::uint32_t>(c.Constante));
    return;
  }
  // The number of bytes is limited to what remains of the old record after the source offset, and
  // is 0 if the offset lies beyond it. No description in the table can therefore read past the
  // source buffer.
  const std::size_t debut = static_cast<std::size_t>(c.Source);
  const std::size_t lus = std::min<std::size_t>(c.LargeurSource ? c.LargeurSource : l,
                                                debut < taille ? taille - debut : 0);
  std::memcpy(r.data() + c.Cible, source + debut, lus);
  // A shortened string must not claim more characters than were copied: with 12 bytes read, the
  // length byte is at most 11. The test on lus keeps the subtraction from going below zero.
  if (c.LargeurSource && lus > 0)
    r[c.Cible] = std::min<std::uint8_t>(r[c.Cible], static_cast<std::uint8_t>(lus - 1));
  // The oldest files keep at most 19 characters of a name.
  if (c.Cible == 0 && nomCourt) {
    // The copy just made took 31 bytes, but in these layouts the next field starts at byte 20. The
    // length is therefore limited to 19 and places 20 to 30, which received bytes of other fields,
    // are cleared.
    r[0] = std::min<std::uint8_t>(r[0], 19);
    std::fill(r.begin() + 20, r.begin() + 31, std::uint8_t{0});
  }
}

// Extracts a string from the decoded record, cut to N characters. The same place may be read with
// different limits: place 0 gives up to 30 characters for a teacher but 16 for a group, class or
// part.
template <std::size_t N>
ShortString<N> Texte(const TRessourceAncienne& r, std::size_t decalage) {
  const std::size_t n = std::min<std::size_t>(r[decalage], N);
  return ShortString<N>(
      std::string_view(reinterpret_cast<const char*>(r.data() + decalage + 1), n));
}

// Durations that the old record stores in hundredths go through here; fields taken with Entier are
// kept as they stand.
std::int32_t Minutes(const TRessourceAncienne& r, std::size_t decalage) {
  return TCustomTime::CentiemesEnMinutes(Entier(r.data() + decalage));
}

// The record that stands for the place of an old resource, by genre.
std::uint32_t CopieRessource(std::string_view table, std::uint32_t rang) {
  // Gives 0 when the table is missing or not loaded, when the rank is 0, and when no record of
  // that table was made from that rank. The five tables share one series of old ranks, so the
  // caller has to say which table it expects. The translation works on a local copy because it
  // changes its argument.
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || !u->Handle() || rang == 0) return 0;
  std::uint32_t r = rang;
  return WinTranslation::TraduireReference(r, u->Handle()) ? r : 0;
}

// Starts a resource record from the table's default record (or an
// initialised one) as a new record.
template <class Rec>
Rec Depart(TUniteTable& u) {
  Rec a{};
  if (u.AllerAuParDefaut())
    std::memcpy(&a, u.Handle(), sizeof a);
  else
    u.Initialiser(&a);
  // The default record's own position and identifier must not go with the copy, or the new record
  // would carry the identity of an existing one.
  a.Position = 0;
  a.Ident = 0;
  return a;
}

// Puts the record in the table's buffer, inserts it and memorises which new number stands for the
// old rank. CopieRessource and the later reference repairs depend on that correspondence.
template <class Rec>
std::uint32_t Inserer(TUniteTable& u, const Rec& a, std::uint32_t rang) {
  std::memcpy(u.Handle(), &a, sizeof a);
  // A failed insertion memorises nothing, so references to this rank will later find no
  // translation and fall back to their default.
  if (!u.InsererCourant()) return 0;
  const std::uint32_t numero = u.NumeroCourant();
  WinTranslation::MemoriserCorrespondance(u.Handle(), rang, numero);
  return numero;
}

// Builds a teacher from the places that the layouts fill for genre 0. Place 148 (Discipline) is
// stored as the old file numbers it; ReprendreRessourcesAncienFormat translates such references
// once all sections are read.
std::uint32_t ConvertirProfesseur(const TRessourceAncienne& r, std::uint32_t rang) {
  auto& u = WinProfesseur::Unite();
  TProfesseur p = Depart<TProfesseur>(u);
  p.Nom = Texte<30>(r, 0);
  p.Prenom = Texte<16>(r, 31);
  p.Abrev = Texte<5>(r, 188);
  p.Infos = Texte<40>(r, 76);
  p.EMail = Texte<60>(r, 195);
  p.NombreDOccurences = Entier(r.data() + 72);
  p.Civilite = Lire32(r.data() + 128);
  // The default civilities are created by step 10, before the resources are read, so the default
  // already exists here.
  if (p.Civilite == 0) p.Civilite = UniteTable::NumeroParDefautDe("CIVILITE");
  p.Discipline = Lire32(r.data() + 148);
  p.NumeroIndividu = Texte<10>(r, 176);
  p.TravailEnDemiJournee = r[117] != 0;
  p.QuotiteAnnuelle = Minutes(r, 156);
  p.QuotiteService = Minutes(r, 132);
  p.MaxHeuresParJour = Entier(r.data() + 56);
  p.MaxHeuresMatin = Entier(r.data() + 60);
  p.MaxHeuresApresMidi = Entier(r.data() + 64);
  p.MaxHeuresServices = Minutes(r, 144);
  p.MaxMatinsTravailles = r[118];
  p.MaxApresMidisTravailles = r[119];
  p.JoursLibresGarantis = r[152];
  p.DemiJoursLibresGarantis = r[153];
  p.OccupationPonderee = Entier(r.data() + 160);
  p.AHE = Minutes(r, 168);
  p.Decharge = Minutes(r, 172);
  p.DureeRestante = Minutes(r, 140);
  // Only 0 means a definitive post; any other value gives the provisional status. Both defaults
  // come from step 50, which precedes the resource section.
  p.Statut = r[187] == 0 ? WinStatut::NumeroStatutDefinitifParDefaut()
                         : WinStatut::NumeroStatutProvisoireParDefaut();
  p.RemplacantPotentiel = r[194] != 0;
  p.DemiJourneesAbsence = Entier(r.data() + 164);
  // Set explicitly so that the value of the default record copied by Depart does not remain.
  p.NombreHeuresP1 = 0;
  return Inserer(u, p, rang);
}

// Builds a group from the decoded record. Niveau and GroupeGEP keep the numbers of the old file at
// this stage, and the name is cut to 16 characters.
std::uint32_t ConvertirGroupe(const TRessourceAncienne& r, std::uint32_t rang) {
  auto& u = WinGroupe::Unite();
  TGroupe g = Depart<TGroupe>(u);
  g.Nom = Texte<16>(r, 0);
  g.Effectif = Entier(r.data() + 68);
  g.CreeParRepartition = r[149] != 0;
  g.Niveau = Lire32(r.data() + 128);
  g.GroupeGEP = Lire32(r.data() + 52);
  g.NomGroupeGEP = Texte<16>(r, 132);
  g.OccupationPonderee = Entier(r.data() + 160);
  return Inserer(u, g, rang);
}

// Translates at once instead of waiting for the end of the sections. A rank of 0, or one from
// which no teacher has been made so far, gives the default teacher.
std::uint32_t ProfesseurPrincipal(std::uint32_t rang) {
  const std::uint32_t p = CopieRessource("PROFESSEUR", rang);
  return p ? p : UniteTable::NumeroParDefautDe("PROFESSEUR");
}

std::uint32_t ConvertirClasse(const TRessourceAncienne& r, std::uint32_t rang) {
  auto& u = WinClasse::Unite();
  TClasse c = Depart<TClasse>(u);
  c.Nom = Texte<16>(r, 0);
  c.Infos = Texte<40>(r, 76);
  c.Effectif = Entier(r.data() + 68);
  c.TravailEnDemiJournee = r[117] != 0;
  c.MaxHeuresParJour = Lire32(r.data() + 56);
  c.MaxHeuresMatin = Lire32(r.data() + 60);
  c.MaxHeuresApresMidi = Lire32(r.data() + 64);
  c.MaxMatinsTravailles = r[118];
  c.MaxApresMidisTravailles = r[119];
  c.Calendrier = Lire32(r.data() + 120);
  c.Niveau = Lire32(r.data() + 128);
  // These two fields hold new record numbers from here on, unlike the other references of the
  // class, which is why the later repair leaves them out. Layouts without a second principal
  // teacher have 0 at place 136 and so give the default teacher.
  c.ProfPrincipal = ProfesseurPrincipal(Lire32(r.data() + 132));
  c.ProfPrincipal2 = ProfesseurPrincipal(Lire32(r.data() + 136));
  c.DivisionGEP = Lire32(r.data() + 52);
  c.NomDivisionGEP = Texte<16>(r, 140);
  c.OccupationPonderee = Entier(r.data() + 160);
  return Inserer(u, c, rang);
}

std::uint32_t ConvertirPartie(const TRessourceAncienne& r, std::uint32_t rang) {
  // A part without a name is dropped: no record and no correspondence is made. Normaliser has
  // already named the nameless parts that belong to a partition, so those do not reach this
  // return.
  if (r[0] == 0) return 0;
  auto& u = WinPartieDeClasse::Unite();
  TPartieDeClasse p = Depart<TPartieDeClasse>(u);
  p.Nom = Texte<16>(r, 0);
  p.Effectif = Entier(r.data() + 68);
  p.HorsEnseignement = r[157] != 0;
  // Still the old number of the partition, whose section is read after this one. The class of the
  // part is deduced from it in ReprendreRessourcesAncienFormat.
  p.Partition = Lire32(r.data() + 48);
  p.DivisionGEP = Lire32(r.data() + 52);
  p.NomDivisionGEP = Texte<16>(r, 140);
  p.OccupationPonderee = Entier(r.data() + 160);
  return Inserer(u, p, rang);
}

std::uint32_t ConvertirSalle(const TRessourceAncienne& r, std::uint32_t rang) {
  // The name is settled before the insertion, because the search for duplicates looks at the rooms
  // already in the table.
  auto& u = WinSalle::Unite();
  std::string nom(Texte<30>(r, 0).vue());
  RendreNomSalleUnique(nom);
  TSalle s = Depart<TSalle>(u);
  s.Nom = nom;
  s.NombreDOccurences = Entier(r.data() + 72);
  s.Capacite = Entier(r.data() + 68);
  s.Site = Lire32(r.data() + 128);
  s.SalleGEP = Lire32(r.data() + 52);
  return Inserer(u, s, rang);
}

// The record as every version leaves it before its conversion.
void Normaliser(TRessourceAncienne& r) {
  const std::uint8_t genre = r[DecalageGenre];
  const auto fixer = [&r](std::size_t d, std::int32_t x) {
    OctetsFichier::Ecrire32(r.data() + d, static_cast<std::uint32_t>(x));
  };
  switch (genre) {
    case 0: {
      // A teacher without a name keeps no guaranteed free days or half days.
      if (r[0] == 0) r[152] = r[153] = 0;
      const std::int32_t ahe = Entier(r.data() + 168);
      // The raw value is tested before its conversion to minutes. Both bounds are accepted: 10065
      // is kept and 10066 becomes 0.
      if (ahe < -998 || ahe > 10065) fixer(168, 0);
      // The record that stands for an undesignated teacher may be used many times at once, so it
      // gets 30000 occurrences; every other teacher gets exactly 1, whatever the file held.
      fixer(72, Texte<30>(r, 0).vue() == WinProfesseur::NomProfesseurNonDesigne() ? 30000 : 1);
      break;
    }
    case 1:
    case 2:
      fixer(72, 1);
      break;
    case 3:
      if (r[0] == 0 && Lire32(r.data() + 48) != 0) {
        r[0] = 2;
        r[1] = r[2] = '?';
      }
      fixer(72, 1);
      break;
    case 4:
      // A named room keeps the occurrence count read from the file; only a nameless one is reset
      // to 1.
      if (r[0] == 0) fixer(72, 1);
      break;
    default:
      break;
  }
}

// The five resource tables by genre.
constexpr std::string_view TablesRessources[] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                 "SALLE"};

// A reference of a resource read from an old file: the record that stands for
// its place, else the record of that number, else the table's default (or 0
// where 0 may stand).
std::uint32_t TraduireReferenceAncienne(const TReferenceTable& r, std::uint32_t valeur) {
  TUniteTable* cible = r.CibleDe(nullptr);
  if (!cible || !cible->Handle()) return valeur;
  // The conditional applies to the whole disjunction: 0 is the fallback if the target table is
  // kept as bytes or if the reference may be empty, and the table's default record otherwise.
  const std::uint32_t defaut = cible->Brute() || r.PeutEtreVide ? 0 : cible->NumeroParDefaut();
  if (valeur == 0) return defaut;
  std::uint32_t copie = valeur;
  // The translation is tried before the number itself, since an old place can coincide with the
  // number of an unrelated new record.
  if (WinTranslation::TraduireReference(copie, cible->Handle())) return copie;
  return UniteTable::ExisteDans(cible->Nom(), valeur) ? valeur : defaut;
}

// After every section is read: the references of the resources, places of
// the old file, become the records that stand for them.
void ReprendreRessourcesAncienFormat(std::string_view table) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || !u->Handle()) return;
  // The principal teachers of a class are translated as the class is made,
  // the default teacher standing for those the file does not give: made
  // only once every section is read, it is given them here.
  const bool classe = table == "CLASSE";
  const auto exclue = [classe](std::uint32_t memoire) {
    return classe && (memoire == offsetof(TClasse, ProfPrincipal) ||
                      memoire == offsetof(TClasse, ProfPrincipal2));
  };
  u->Parcourir(1, [&] {
    auto* a = static_cast<std::uint8_t*>(u->Handle());
    bool change = false;
    for (const TReferenceTable& r : u->Description().References) {
      // References whose target depends on a genre, and those without a target, are left as they
      // are.
      if (r.ParGenre() || r.Cibles.empty()) continue;
      const std::uint32_t avant = Lire32(a + r.Memoire);
      TUniteTable* cible = r.CibleDe(nullptr);
      // The two principal teachers already hold new numbers. Translating them again would read
      // such a number as an old place and could designate another teacher, so only an empty one is
      // filled with the default.
      const std::uint32_t apres = !exclue(r.Memoire) ? TraduireReferenceAncienne(r, avant)
                                  : avant == 0 && cible ? cible->NumeroParDefaut()
                                                        : avant;
      if (apres == avant) continue;
      OctetsFichier::Ecrire32(a + r.Memoire, apres);
      change = true;
    }
    // A part belongs to the class of its partition.
    if (table == "PARTIEDECLASSE") {
      // This follows the loop on references because Partition must hold its new number before its
      // class can be looked up. A partition without a class leaves the part unchanged.
      auto* p = reinterpret_cast<TPartieDeClasse*>(a);
      const std::uint32_t c = WinPartition::ClassePartition(p->Partition);
      if (c != 0 && c != p->Classe) {
        p->Classe = c;
        change = true;
      }
    }
    // Records are reported as modified only if a field really changed.
    if (change) Xi::Modifier(a);
    return false;
  });
}

// ---- The parameter block -----------------------------------------------------------

void OptionsPlacement(TypeInfosBase& r, const WinOldFichier::TEnteteAncienFormat& e) {
  const TypeVersion& v = e.Version;
  // Each 32-bit option packs two 16-bit values: bas gives the low half and haut the high half. For
  // 0x00030001, bas is 1 and haut is 3.
  const auto bas = [&e](int k) { return e.Options[static_cast<std::size_t>(k)] & 0xFFFFu; };
  const auto haut = [&e](int k) { return e.Options[static_cast<std::size_t>(k)] >> 16; };
  r.RegrouperMiJournee = (haut(0) & 1u) ? 1 : 0;
  r.OptionsQuinzaine = !Avant(v, {8, 5, 4}) && haut(0) > 1 ? 1 : 0;
  // This setting and the next are only ever switched off here; otherwise they keep the value that
  // InitialiserInfosBase gave them.
  if (bas(1) == 1) r.TrousMiJourneeProfesseurs = 0;
  if (haut(1) >= 1) r.TrousMiJourneeClasses = 0;
  const std::uint32_t h = haut(4);
  r.OptionsCalcul = TypeOptionsCalcul{};
  // The same value is encoded in two ways. Here, 2 or more includes 32, and bit 0 brings 29, 30
  // and 31 together, so h = 3 includes all four. Version 8.0.7 follows this older encoding
  // although 8.0.6 does not.
  if (Avant(v, {8, 0, 6}) || Version::EstEgale(v, {8, 0, 7})) {
    if (h >= 2) r.OptionsCalcul.Inclure(32);
    if (h & 1u) {
      r.OptionsCalcul.Inclure(29);
      r.OptionsCalcul.Inclure(30);
      r.OptionsCalcul.Inclure(31);
    }
  } else {
    if (h & 1u) r.OptionsCalcul.Inclure(32);
    // In the newer encoding each bit has its own option: h = 3 includes 32 and 29 only. From 16
    // upwards, bits 1 to 3 are ignored and only bit 0 counts.
    if (h < 16) {
      if (h & 8u) r.OptionsCalcul.Inclure(31);
      if (h & 4u) r.OptionsCalcul.Inclure(30);
      if (h & 2u) r.OptionsCalcul.Inclure(29);
    }
  }
}

// Reads the eight bytes of a double holding a date as a day count, and drops the time of day so
// that dates can be compared and added to as whole days.
TDateTime LireDate(TFluxFichier& flux) {
  std::uint8_t octets[8];
  LireExactement(flux, octets, sizeof octets);
  const std::uint64_t bits = OctetsFichier::Lire64(octets);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  // Nothing is computed from a date that is not one (years 100 to 9999).
  if (!std::isfinite(d) || d < -657434.0 || d > 2958465.0)
    throw EReadZemError(T("WinOldSections/DatesIncorrectes"));
  return std::trunc(d);
}

// Decodes the rights of one consultation mode. The piece must be a 24-byte buffer, zero-filled
// beyond what the file gave, because places up to 19 are read even for versions that store only 16
// bytes.
void LireDroits(const std::uint8_t* piece, const TypeVersion& v,
                TypeFonctionnalitesConsultation& d) {
  d = TypeFonctionnalitesConsultation{};
  const auto oui = [piece](int k) -> std::uint8_t { return piece[k] > 0 ? 1 : 0; };
  if (Avant(v, {8, 5, 0})) {
    d.Services = oui(0);
    d.Conseils = oui(1);
    d.ModifImpression = oui(2);
    d.AbsencesSemaine = oui(4);
    d.MotifsAbsence = oui(5);
    d.AbsencesParProfesseur = oui(6);
  } else {
    d.StructuresEtTRMD = oui(0);
    d.Conseils = oui(1);
    d.ModifImpression = oui(2);
    d.Services = oui(3);
    d.VSProfesseurs = oui(4);
    d.AbsencesSemaine = oui(5);
    d.MotifsAbsence = oui(6);
    d.AbsencesParProfesseur = oui(7);
    // Before version 10 meetings have no byte of their own and follow the right stored at place 4,
    // which is also that of VSProfesseurs.
    d.Rencontres = Avant(v, {10, 0, 0}) ? oui(4) : oui(8);
  }
  // Places 12 and 16 apply from version 10. For earlier files the two values are taken again from
  // 8 and 12 just below, so the block that follows must stay after these lines.
  d.SemainesAvant = Entier(piece + 12);
  d.SemainesApres = Entier(piece + 16);
  if (Avant(v, {10, 0, 0})) {
    d.SemainesAvant = Entier(piece + 8);
    d.SemainesApres = Entier(piece + 12);
  } else {
    d.Impression = piece[20];
    d.DonneesPersoProfesseurs = piece[21];
    d.DonneesPersoEleves = piece[22];
    d.CourriersEtSMS = piece[23];
  }
  d.ModifImpression = 1;
}

void LireModesConsultation(TFluxFichier& flux, const TypeVersion& v, TypeInfosBase& r,
                           bool garder) {
  if (WinPreference::Services.ReinitialiserModesConsultation)
    WinPreference::Services.ReinitialiserModesConsultation();
  if (Avant(v, {8, 0, 0})) return;
  // With two 16-byte passwords and two sets of rights, the block takes 64 bytes before version 10
  // and 80 from then on.
  const std::size_t droits = Avant(v, {10, 0, 0}) ? 16 : 24;
  std::array<std::uint8_t, 16> mdp1{}, mdp2{};
  std::array<std::uint8_t, 24> d1{}, d2{};
  LireExactement(flux, mdp1.data(), mdp1.size());
  LireExactement(flux, d1.data(), droits);
  LireExactement(flux, mdp2.data(), mdp2.size());
  LireExactement(flux, d2.data(), droits);
  // This test comes after the four reads on purpose: a base that is not the main one ignores the
  // values, but its stream must still move past them.
  if (!garder) return;
  r.MotDePasseConsultation1 = TCustomCodage::TexteDepuisTampon(mdp1.data(), mdp1.size());
  r.MotDePasseConsultation2 = TCustomCodage::TexteDepuisTampon(mdp2.data(), mdp2.size());
  LireDroits(d1.data(), v, r.DroitsConsultation1);
  LireDroits(d2.data(), v, r.DroitsConsultation2);
}

// The establishment data of the parameter block, handed to the
// establishments once the tables are created.
std::array<std::uint8_t, 1400>& EtablissementLu() {
  static std::array<std::uint8_t, 1400> bloc{};
  return bloc;
}

// The sets of weeks A and B go to SemainesQ1 and SemainesQ2, from which LireBlocsReglages later
// takes them to read the half-board block.
void LireSemaines(TFluxFichier& flux, const TypeVersion& v, TypeInfosBase& r) {
  const WinOldVe::TSemainesAnnee s = WinOldVe::LireSemainesAnnee(flux, v);
  std::copy(s.Annee.begin(), s.Annee.end(), r.SemainesAnnee.Octets.begin());
  std::copy(s.SemaineA.begin(), s.SemaineA.end(), r.SemainesQ1.Octets.begin());
  std::copy(s.SemaineB.begin(), s.SemaineB.end(), r.SemainesQ2.Octets.begin());
}

void LirePoids(TFluxFichier& flux, const TypeVersion& v, TypeInfosBase& r) {
  std::array<std::int32_t, 4> poids{};
  if (WinOldVe::LirePoidsPedagogiques(flux, v, poids)) {
    r.PoidsMaxDemiJournee = poids[0];
    r.LimitePoidsMatin = poids[1];
    r.LimitePoidsJournee = poids[2];
    r.LimitePoidsApresMidi = poids[3];
  } else {
    // When no weights are read, the maximum comes from the length of the day: 8 hours give 80.
    // HeuresParJour must therefore be set before this call.
    r.PoidsMaxDemiJournee = 10 * r.HeuresParJour;
    r.LimitePoidsMatin = r.LimitePoidsJournee = r.LimitePoidsApresMidi = 0;
  }
}

// ---- The half-board and settings blocks ------------------------------------------------

void LireBlocsReglages(TLectureAncienne& l) {
  TFluxFichier& flux = *l.Flux;
  const TypeVersion& v = l.Entete.Version;
  TypeInfosBase& r = WinPreference::InfosBaseCourante();
  std::array<std::uint8_t, WinOldVe::TailleDemiPension> dp{};
  std::array<std::uint8_t, 7> qa{}, qb{};
  // The half-board reader needs the A and B weeks, so the sets left by the parameter block are
  // handed to it as plain byte arrays.
  std::copy(r.SemainesQ1.Octets.begin(), r.SemainesQ1.Octets.end(), qa.begin());
  std::copy(r.SemainesQ2.Octets.begin(), r.SemainesQ2.Octets.end(), qb.begin());
  WinOldVe::LireDemiPension(flux, v, qa, qb,
                            {r.DemiPension.DebutDemiPension, r.DemiPension.FinDemiPension}, dp);
  TParametresDemiPension& d = r.DemiPension;
  d.DemiPension = dp[0];
  d.Repartition = dp[1];
  d.DebutDemiPension = Entier(dp.data() + 4);
  d.FinDemiPension = Entier(dp.data() + 8);
  // After a 12-byte header come four services of 1472 bytes each, so the second starts at 1484. In
  // each, three numbers (12 bytes) precede 52 × 7 counts of 4 bytes, which end at 1468, where the
  // active flag stands.
  for (std::size_t s = 0; s < 4; ++s) {
    const std::uint8_t* b = dp.data() + 12 + s * 1472;
    TServiceDemiPension& service = d.ServiceDemiPension[s];
    service.DebutService = Entier(b);
    service.FinService = Entier(b + 4);
    service.MaximumClasses = Entier(b + 8);
    // One index runs over weeks and days: k = 10 is week 1, day 3, both counted from 0, and is
    // read at offset 12 + 40.
    for (std::size_t k = 0; k < 52 * 7; ++k)
      service.OccupationService[k / 7][k % 7] = Entier(b + 12 + 4 * k);
    service.ServiceActif = b[12 + 52 * 28];
  }
  WinOldVe::TBloc40 b40{};
  WinOldVe::LireReglages40(flux, v, r.PlacesParJour, b40);
  TParametresSites& sites = r.ParametresSites;
  sites.ModeChangementSite = b40[0];
  // Three pairs of 8 bytes start at offset 4, a flag then a place. The last pair occupies 20 to
  // 27, right before Reserve2 at 28.
  for (std::size_t k = 0; k < 3; ++k) {
    sites.Pauses[k].Active = static_cast<std::uint8_t>(Lire32(b40.data() + 4 + 8 * k));
    sites.Pauses[k].Place = Entier(b40.data() + 8 + 8 * k);
  }
  sites.Reserve2 = Entier(b40.data() + 28);
  sites.MaxChangementsProfesseurs = Entier(b40.data() + 32);
  sites.MaxChangementsClasses = Entier(b40.data() + 36);
}

void LireBlocsFin(TLectureAncienne& l) {
  TFluxFichier& flux = *l.Flux;
  const TypeVersion& v = l.Entete.Version;
  TypeInfosBase& r = WinPreference::InfosBaseCourante();
  WinOldVe::TValeurs44 defauts{}, valeurs{};
  // The current weights go in as defaults, so the reader has values to use where the file's
  // version does not supply them; the 108-byte block below is treated in the same way.
  std::copy(std::begin(r.PoidsCriteres), std::end(r.PoidsCriteres), defauts.begin());
  WinOldVe::LireReglages44(flux, v, defauts, valeurs);
  std::copy(valeurs.begin(), valeurs.end(), std::begin(r.PoidsCriteres));
  WinOldVe::TBloc108 b108{}, d108{};
  std::copy(std::begin(r.Reserve6540), std::end(r.Reserve6540), d108.begin());
  WinOldVe::LireReglages108(flux, v, d108, b108);
  std::copy(b108.begin(), b108.end(), std::begin(r.Reserve6540));
  WinOldVe::SauterReserve133(flux, v);
  LirePoids(flux, v, r);
  WinOldVe::TBloc217 b217{};
  WinOldVe::LireBloc217(flux, b217);
  // The 217 bytes are seven names of 31 bytes, each a length byte and up to 30 characters. The
  // length is limited to 30 so that a name cannot run into the next one.
  for (std::size_t k = 0; k < 7; ++k) {
    const std::uint8_t* p = b217.data() + 31 * k;
    r.NomsExtractions[k] =
        std::string_view(reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], 30));
  }
  // The time labels of the places: two arrays of (places a day + 1) entries
  // of 8 bytes, from 8.0.0, made the base's times.
  if (!Avant(v, {8, 0, 0})) {
    // Depends on PlacesParJour from the parameter block: with 20 places a day, each array has 21
    // entries, the last one closing the day.
    const std::size_t taille =
        Horaires::TailleAncienneHoraire * static_cast<std::size_t>(r.PlacesParJour + 1);
    std::vector<std::uint8_t> debuts(taille), fins(taille);
    LireExactement(flux, debuts.data(), taille);
    LireExactement(flux, fins.data(), taille);
    // The times belong to the base being read, which NetBase::BaseCourante designates, and not
    // necessarily to the main one.
    WinOuverture::TDonneesBase& d =
        WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    Horaires::DepuisAncienFormat(debuts, fins, r.PlacesParHeure, d.Horaires1, d.Horaires2);
    Horaires::CompleterZerosHoraires();
  }
}

// ---- The order of the sections ---------------------------------------------------------

using TLire = std::function<void(TLectureAncienne&, std::uint32_t)>;

// A table read by its unit's old-format reader.
TLire Table(std::string nom) {
  // The table is looked up when the section is read, not when the step is defined, so its unit may
  // be registered later than this one. An unknown table stops the reading even if its section is
  // empty, whereas a known table with no records is not asked to read.
  return [nom = std::move(nom)](TLectureAncienne& l, std::uint32_t nombre) {
    TUniteTable* u = UniteTable::Trouver(nom);
    if (!u) throw EReadZemError(Traduction::TraduireFormat("WinOldFichier/SectionIllisible", nom));
    if (nombre > 0) u->LireAncienFormat(*l.Flux, nombre, true);
  };
}

// The kind each record of the old participants section became, by its
// place there: the convocations, read later, name their participants so.
std::vector<std::uint8_t>& GenresParticipantsAnciens() {
  // One list for the whole program, so it survives a reading; the participants step clears it
  // before filling it again.
  static std::vector<std::uint8_t> genres;
  return genres;
}

struct TSection {
  // Gives the rank of the step as 100 + 10 × Etape. Gaps in the numbering are allowed, but the
  // values must follow the order of the blocks in the stream.
  std::int32_t Etape;
  const char* Nom;  // a table's name, or the key of the section's name
  // The place of the section, which differs from the reading order (step 2 reads place 11), or -1
  // for blocks that have none.
  std::int32_t Emplacement;
  TLire Lire;  // none: the unit of the table named (or a placeholder when none)
  // When false, Nom is a text key to translate, and no table reader is looked for even if Lire is
  // empty.
  bool Table = true;
};

void Definir(WinOldFichier::TPhase phase, std::int32_t rang, std::string nom,
             std::int32_t emplacement, TLire lire) {
  WinOldFichier::DefinirEtape(phase, {rang, std::move(nom), emplacement, std::move(lire)});
}

void DefinirSections() {
  using WinOldFichier::TPhase;
  // Ranks 5 to 50 prepare what the sections rely on; the sections then take 110 to 1020. Among the
  // steps that read, each one continues where the previous one stopped, so exchanging two ranks
  // would make both read the wrong bytes.
  const TPhase S = TPhase::Sections;
  // Before the sections: what the tables need first.
  Definir(S, 5, "REFERENCES", -1,
          [](TLectureAncienne&, std::uint32_t) { UniteTable::OublierReferencesDifferees(); });
  // The default civilities, which the people of the file fall back on (an
  // old file holds no civility of its own: before version 10 its people
  // name them by their place in the fixed list of the default ones).
  Definir(S, 10, "CIVILITE", -1,
          [](TLectureAncienne&, std::uint32_t) { WinCivilite::Unite().CreerParDefaut(); });
  // These 29 bytes are in the file from version 6.1.0 on; for earlier ones the step skips nothing.
  Definir(S, 20, "ENTETE", -1, [](TLectureAncienne& l, std::uint32_t) {
    Sauter(*l.Flux, Avant(l.Entete.Version, {6, 1, 0}) ? 0 : 29);
  });
  Definir(S, 30, "ETABLISSEMENT", -1, [](TLectureAncienne&, std::uint32_t) {
    WinEtablissement::ImporterEtablissementAncienFormat(EtablissementLu());
  });
  // The GEP structures' header, taken by the GEP exchange (without it, read
  // and not kept: see docs/placeholders.md).
  Definir(S, 40, "GEP", -1, [](TLectureAncienne& l, std::uint32_t) {
    if (Services.LireEnTeteGEP)
      Services.LireEnTeteGEP(*l.Flux, l.Entete.Version);
    else
      Sauter(*l.Flux, 64);
  });
  // The default statuses must exist before the resource section, since ConvertirProfesseur gives
  // one of them to every teacher.
  Definir(S, 50, "STATUT", -1, [](TLectureAncienne&, std::uint32_t) {
    WinStatut::Unite().CreerParDefaut();
    WinContrat::Unite().CreerParDefaut();
  });

  // An empty reader. Combined with Table = false it registers the section by name only, without
  // anything to read it.
  const auto placeholder = TLire{};
  const std::vector<TSection> sections = {
      {1, "RESSOURCE", 0,
       [](TLectureAncienne& l, std::uint32_t n) { LireRessourcesAncienFormat(*l.Flux, n, true); }},
      {2, "PARTITION", 11, {}},
      {3, "MATIERE", 1, {}},
      {4, "PRESIDENTCONSEIL", 23, {}},
      {5, "COURS", 2, {}},
      {6, "RELATIONCOURSRESSOURCE", 3, {}},
      {7, "WinOldSections/PlanningAbsences", 4, placeholder, false},
      {8, "CONTRAINTEMATIERECLASSE", 7,
       [](TLectureAncienne& l, std::uint32_t n) {
         // Files before 8.0.2 hold the succession bans there; later ones
         // nothing.
         if (Avant(l.Entete.Version, {8, 0, 2}))
           WinContrainteMatiereClasse::LireSuccessionsAnciennes(*l.Flux, n, true);
       }},
      {9, "DISCIPLINE", 8, {}},
      {10, "PONDERATION", 9, {}},
      {11, "SITE", 21, {}},
      {12, "MATIERES", 10,
       [](TLectureAncienne& l, std::uint32_t n) {
         // The records are read for every version so that the stream moves past them, but they are
         // turned into constraints only for files before 8.0.0.
         const TypeVersion& v = l.Entete.Version;
         const auto lues = WinOldVe::LireContraintesMatieres(*l.Flux, n, v);
         if (!Avant(v, {8, 0, 0})) return;
         for (const auto& c : lues) {
           // The subjects were read by step 3, so their old numbers can be translated here. A pair
           // with an unknown subject gives 0 on one side and is passed over.
           const std::uint32_t a = UniteTable::CopieDans("MATIERE", Lire32(c.data()), 0);
           const std::uint32_t b = UniteTable::CopieDans("MATIERE", Lire32(c.data() + 4), 0);
           if (a && b) WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(a, b, c[8]);
         }
       }},
      {13, "PRECISION", 12, {}},
      {14, "NOMENCLATURE", 6, {}},
      {15, "FAMILLE", 20, {}},
      {16, "NIVEAU", 13, {}},
      {17, "ALTERNANCE", 14, {}},
      {18, "MODALITE", 15, {}},
      {19, "MOTIFABSENCE", 16, {}},
      {20, "ABSENCE", 17, {}},
      {21, "RELATIONGROUPEMATIERE", 18, {}},
      {22, "RELATIONNOMENCLATURENIVEAU", 19, {}},
      {23, "JOURFERIE", 22, {}},
      {24, "WinOldSections/ParticipantsConseils", 24,
       [](TLectureAncienne& l, std::uint32_t n) {
         // The list may still hold the genres of a previous file, which would shift the places
         // used by the convocations.
         GenresParticipantsAnciens().clear();
         WinParticipantConseil::LireParticipantsConseilAncienFormat(
             *l.Flux, n, &GenresParticipantsAnciens(), true);
       },
       false},
      {25, "PERIODESESSIONCONSEIL", 32, {}},
      {26, "SESSIONCONSEIL", 25, {}},
      {27, "HORAIRESESSION", 26, {}},
      {28, "CONSEILDECLASSE", 27, {}},
      {29, "INDISPONIBILITECONSEIL", 28, {}},
      {30, "INDISPONIBILITEPARTICIPANTCONSEIL", 29, {}},
      {31, "WinOldSections/Convocations", 30,
       [](TLectureAncienne& l, std::uint32_t n) {
         WinConvocationConseil::LireConvocationsAncienFormat(*l.Flux, n,
                                                             GenresParticipantsAnciens(), true);
       },
       false},
      {32, "COURSGENANTSESSION", 31, {}},
      {33, "RELATIONMATIEREMEF", 33, {}},
      {34, "RELATIONCLASSEMEF", 34, {}},
      {35, "MEF", 35, {}},
      {36, "SERVICEPREVISIONNEL", 36, {}},
      {37, "WinOldSections/ServicesPrevisionnels1", 37,
       [](TLectureAncienne& l, std::uint32_t n) {
         WinServicePrev::LirePairesAncienFormat(*l.Flux, n,
                                                T("WinOldSections/ServicesPrevisionnels1"));
       },
       false},
      {38, "RELATIONSERVICEMATIEREMEF", 62, {}},
      {39, "LIBELLECOURS", 38, {}},
      {40, "SERVICEREPARTITION", 39, {}},
      {41, "RELATIONSERVICEREPARTCOURS", 40, {}},
      {42, "RELATIONSERVICEREPARTCLASSE", 41, {}},
      {43, "RELATIONCOURSSERVICEPREVISIONNEL", 42, {}},
      {44, "RELATIONPROFNIVEAU", 43, {}},
      {45, "RELATIONPROFMATIERE", 44, {}},
      {46, "RELATIONPROFSINCOMPATIBLES", 45, {}},
      {47, "WinOldSections/ServicesPrevisionnels2", 46,
       [](TLectureAncienne& l, std::uint32_t n) {
         WinServicePrev::IgnorerPairesAncienFormat(*l.Flux, n);
       },
       false},
      {48, "CONTRAINTEMATIERECLASSE", 47, {}},
      {49, "STRUCTUREPRV", 48, {}},
      {50, "RELATIONREMPLACANTMATIERE", 49, {}},
      {51, "DEMIPENSION", -1, [](TLectureAncienne& l, std::uint32_t) { LireBlocsReglages(l); }},
      {55, "REGLAGES", -1, [](TLectureAncienne& l, std::uint32_t) { LireBlocsFin(l); }},
      // The GEP tables of the old file, read by the GEP exchange (without it,
      // nothing is taken: see docs/placeholders.md).
      {61, "GEPTABLES", -1,
       [](TLectureAncienne& l, std::uint32_t) {
         if (Services.LireTablesGEP) Services.LireTablesGEP(*l.Flux, l.Entete.Version);
       }},
      {62, "SEQUENCES", -1,
       [](TLectureAncienne& l, std::uint32_t) {
         WinTrajetSite::LireSequencesAncienFormat(*l.Flux);
       }},
      {63, "TRAJETSITE", 50, {}},
      {64, "RELATIONCLASSEMATIERE", 51, {}},
      {66, "SOUSFAMILLE", 52, {}},
      {67, "RELATIONFAMILLE", 53, {}},
      {68, "RELATIONDISCIPLINESTRUCTUREPRV", 54, {}},
      {69, "ALIGNEMENTPREVISIONNEL", 55, {}},
      {70, "GRADE", 59, {}},
      {71, "FONCTIONPROF", 60, {}},
      {72, "NATURESUPPORT", 61, {}},
      {73, "MODALITEAFFECTATION", 57, {}},
      {74, "MODALITESERVICE", 58, {}},
      {75, "INFOSPROFESSEUR", 56, {}},
      {76, "AHE", 63, {}},
      {77, "RELATIONPROFAHE", 64, {}},
      {78, "GENREETABLISSEMENT", 65, {}},
      {79, "COURSPREVISIONNEL", 66, {}},
      {80, "ALIGNEMENTMATIEREPREVISIONNEL", 67, {}},
      {81, "RELATIONALIGNEMENTMATIERE", 68, {}},
      {82, "PERIODE", 71, {}},
      {83, "DISPONIBILITE", 69,
       [](TLectureAncienne& l, std::uint32_t n) {
         // This reader also receives the count stored at place 70, for which the list has no
         // section of its own.
         WinDisponibilite::LireDisponibilitesAncienFormat(*l.Flux, n, l.Comptes[70], true);
       }},
      {84, "ELEVE", 72, {}},
      {85, "RELATIONRESSOURCEELEVE", 73, {}},
      {86, "RELATIONMATIEREELEVE", 74, {}},
      {87, "LIEU", 75, {}},
      {88, "PAYS", 76, {}},
      {89, "RELATIONSTRUCTUREMATIEREMEF", 77, {}},
      {90, "CALENDRIER", 78, {}},
      {91, "RELATIONALTERNANCEPERIODECALENDRIER", 79,
       [](TLectureAncienne& l, std::uint32_t n) {
         // Two consecutive steps carry this table's name: place 79 goes through this special
         // reader and place 80 through the table's ordinary one.
         WinRelationAlternancePeriodeCalendrier::LirePeriodesCalendriersAncienFormat(*l.Flux, n,
                                                                                     true);
       }},
      {92, "RELATIONALTERNANCEPERIODECALENDRIER", 80, {}},
  };
  // Turns the list into steps. Step 1 gets rank 110 and step 92 rank 1020, which leaves room for
  // others in between.
  for (const TSection& s : sections) {
    TLire lire = s.Lire;
    // The text is fetched now and stored in the step, which is why the texts must already be
    // registered.
    std::string nom = s.Table ? std::string(s.Nom) : T(s.Nom);
    if (!lire && s.Table) lire = Table(s.Nom);
    Definir(S, 100 + 10 * s.Etape, std::move(nom), s.Emplacement, std::move(lire));
  }
}

// ---- After the sections ---------------------------------------------------------------

// What follows the reading of each table, as after any read.
void ApresLecturesDesTables() {
  TNetBase* base = NetBase::Courante();
  if (!base) return;
  // Tables are numbered from 1, and the upper bound is included. Both an absent table and one
  // without a handler are passed over.
  for (std::int32_t i = 1; i <= base->NombreTables(); ++i) {
    TNetXi* t = base->Table(i);
    if (t && t->SurApresLecture) t->SurApresLecture(*t);
  }
}

void DefinirApresLecture() {
  using WinOldFichier::TPhase;
  const TPhase A = TPhase::ApresLecture;
  const auto etape = [A](std::int32_t rang, std::string nom, std::function<void()> f) {
    // A null function must give an empty TLire. Wrapped in the lambda it would look like a real
    // reader, and calling it would throw std::bad_function_call.
    Definir(A, rang, std::move(nom), -1,
            f ? TLire([f = std::move(f)](TLectureAncienne&, std::uint32_t) { f(); }) : TLire{});
  };
  // The default records every reading of a base makes where a table lacks
  // them (the reading of the converted base then makes none), before the
  // references to records the file held further on than their referrers
  // are resolved: an old file names the default records of the tables it
  // does not hold (the students their default regimes).
  etape(3, "PARDEFAUT", &WinBase::TablesParDefaut);
  // Counterpart of step 5 of the sections, which forgets the deferred references before any
  // section adds its own.
  etape(5, "REFERENCES", &UniteTable::ResoudreReferencesDifferees);
  etape(10, "APRESLECTURE", &ApresLecturesDesTables);
  // The five resource tables take ranks 100 to 140, so courses and later steps find resources
  // whose references are already translated.
  std::int32_t rang = 100;
  for (std::string_view table : TablesRessources) {
    const std::string nom(table);
    etape(rang, nom, [nom] { ReprendreRessourcesAncienFormat(nom); });
    rang += 10;
  }
  etape(150, "MATIERE", &WinMatiere::CorrigerReferencesMatieres);
  etape(160, "COURS", &WinCours::ReprendreCoursAncienFormat);
  etape(170, "RELATIONCOURSRESSOURCE", nullptr);
  etape(175, "RELATIONALTERNANCEPERIODECALENDRIER",
        &WinRelationAlternancePeriodeCalendrier::DonnerAlternanceParDefautAuxLiensAnciens);
  etape(180, "DISCIPLINE", nullptr);
  etape(190, "MODALITE", &WinModalite::TraduireModalitesGEP);
  etape(200, "CONSEILS", &WinEleveConseil::CorrigerElevesConseilAncienFormat);
  etape(210, "RELATIONMATIEREMEF", &WinRelationMatiereMEF::TerminerLectureRelationsMatiereMEFAncienFormat);
  etape(220, "RELATIONCLASSEMEF", &WinRelationClasseMEF::TraduireMEFRelationsClasseMEF);
  etape(230, "MEF", &WinMEF::TraduireMEFGEPMEFs);
  etape(240, "SERVICEPREVISIONNEL",
        &WinServicePrevisionnel::TerminerLectureServicesPrevisionnelsAncienFormat);
  // The services of files before 8.5 name their formation: once the
  // formations' relations are read and translated, each such service is
  // linked to its formation's relation of its subject.
  etape(245, "RELATIONSERVICEMATIEREMEF", &WinServicePrevisionnel::LierServicesLusAuxFormations);
  etape(250, "SERVICEREPARTITION", &WinServiceRepartition::RetablirServicesPeresAncienFormat);
  etape(260, "RELATIONSTRUCTUREMATIEREMEF", [] {
    if (Version::EstAnterieure(Version::VersionBase, {9, 0, 0}))
      WinRelationStructureMatiereMEF::TerminerLectureRelationsStructureMatiereMEFAncienFormat();
  });
  // The relations' head counts take the shares of their structures' real
  // head counts, so once every structure holds its relations.
  etape(265, "EFFECTIFSRELATIONMATIEREMEF", &WinRelationMatiereMEF::RecalculerRelationsMatiereMEF);
  etape(270, "STRUCTUREPRV", &WinStructurePRV::TerminerLectureStructuresPRVAncienFormat);
  etape(280, "GEP", nullptr);
  etape(290, "ELEVE", &WinEleve::TraduireLieuPaysEleves);
  etape(300, "RELATIONPARTIESDECLASSE", nullptr);
  etape(310, "LIEU", &WinLieu::TraduirePaysLieux);
  etape(320, "RELATIONMATIEREMATIEREGEP",
        &WinRelationMatiereMatiereGEP::TraduireMatieresGEPRelationsMatiereMatiereGEP);
  etape(330, "RELATIONPROFESSEURPROFESSEURGEP",
        &WinRelationProfesseurProfesseurGEP::TraduireProfesseursGEPRelationsProfesseurProfesseurGEP);
  // The conversions by version, for the main base, then the last step.
  etape(500, "CONVERSIONS", [] {
    // Both lists apply to base 0 only. The general repairs run before the corrections by version,
    // as they do in the step that Initialiser adds for bases of the current format.
    if (NetBase::BaseCourante != 0) return;
    WinOldVe::ConvertirDonneesAnciennes();
    WinOldVe::ConvertirSelonVersion();
  });
  // The subjects of the classes brought in step with the courses read: an
  // old file may lack pairs its courses need, or keep pairs none uses.
  etape(550, "RELATIONCLASSEMATIERE", [] {
    if (NetBase::BaseCourante == 0) WinInfoPoids::MettreAJourRelationsClasseMatiere(true);
  });
  // Placed last because it clears the flag that marks the base as an old one.
  etape(600, "FIN", &TerminerLectureAncienFormat);
}

// ---- Conversion steps ------------------------------------------------------------------

// The check of a table with correction and without messages (nothing while
// the table is kept as bytes).
std::function<void()> Verifier(std::string table) {
  return [table = std::move(table)] {
    TUniteTable* u = UniteTable::Trouver(table);
    if (u && !u->Brute() && u->Handle()) u->VerifierTable(true, false);
  };
}

// Fills the two conversion lists of WinOldVe. Each entry has a guard on the version and an action;
// a null action registers the step's name and guard without any work. Guards differ in kind: Avant
// covers everything earlier than a version, while Exactement takes that version alone.
void DefinirConversions() {
  using WinOldVe::AuPlus;
  using WinOldVe::Avant;
  using WinOldVe::Exactement;
  using WinOldVe::TListe;
  // Registers in the first list, whose steps run before those registered through b.
  const auto a = [](std::int32_t rang, const char* nom, WinOldVe::TGardeVersion garde,
                    std::function<void()> action) {
    WinOldVe::DefinirEtape(TListe::DonneesAnciennes, {rang, nom, garde, std::move(action)});
  };
  const auto b = [](std::int32_t rang, const char* nom, WinOldVe::TGardeVersion garde,
                    std::function<void()> action) {
    WinOldVe::DefinirEtape(TListe::SelonVersion, {rang, nom, garde, std::move(action)});
  };
  a(1, "ParDefaut", Avant({12}), [] {
    if (TNetBase* base = NetBase::Courante()) base->ReinitialiserTables();
  });
  a(2, "StructuresPrevisionnelles", Avant({9, 0, 0}), nullptr);
  a(3, "PrioritesGroupesDeSalles", Avant({11}), nullptr);
  a(4, "MatiereParDefaut", Avant({11}), nullptr);
  a(5, "Regimes", Avant({12}), &WinEleve::RetablirRegimesEleves);

  b(1, "CoursPeresRepartis", Exactement({9, 0, 0, 22}), nullptr);
  b(2, "CoursDeConseil", Avant({10, 0, 0, 3}), &WinConseilDeClasse::SupprimerCoursSansConseil);
  b(3, "PonderationsDesLiens", Exactement({10, 0, 0}), nullptr);
  b(4, "NiveauxDesMEF", Avant({8, 5, 0}), nullptr);
  b(5, "SERVICEPREVISIONNEL", Avant({10, 0, 5, 2}), [] {
    if (WinServicePrevisionnel::Unite().Handle())
      WinServicePrevisionnel::VerifierRelationsMatiereMEFServicesPrevisionnels(true, false);
  });
  b(6, "STRUCTUREPRV", Avant({10, 0, 2, 4}), [] {
    WinRelationStructureMatiereMEF::VerifierActivationRelationsStructureMatiereMEF(true, false);
    WinStructurePRV::VerifierRelationsMatiereMEFStructuresPRV(true, false);
  });
  b(7, "ServicesDesCoursPrevisionnels", Avant({12, 0, 9, 2}), [] {
    // The call requires a variable for its result, which this step does not use.
    bool supprime = false;
    WinCoursPrevisionnel::SupprimerCoursPrevisionnelsEnDouble(supprime);
  });
  b(8, "STRUCTUREPRV2", Avant({10, 0, 2, 3}), [] {
    WinStructurePRV::VerifierNombreRelationsDisciplineStructuresPRV(true, false);
  });
  b(9, "CoursPersonnalises", Avant({12, 0, 9, 2}), nullptr);
  b(10, "AlternanceParDefaut", Avant({12, 0, 9, 2}), nullptr);
  b(11, "LiensAlternancesPeriodes", Avant({10, 0, 2, 8}), nullptr);
  b(12, "RELATIONCOURSRESSOURCE", Exactement({10}), Verifier("RELATIONCOURSRESSOURCE"));
  b(13, "CalendriersDesClasses", Avant({10, 0, 2, 3}), nullptr);
  b(14, "PoidsPedagogiques", Avant({10, 0, 2, 6}), nullptr);
  b(15, "DISPONIBILITE", Avant({10, 0, 2, 7}), Verifier("DISPONIBILITE"));
  b(16, "HorairesEtColonnes", AuPlus({10, 0, 3, 1}), nullptr);
  b(17, "INDISPONIBILITEPARTICIPANTCONSEIL", Avant({10, 0, 4, 2}), [] {
    // Verifier only builds the check; the second pair of parentheses runs it, so that the table is
    // corrected before the course step below.
    Verifier("INDISPONIBILITEPARTICIPANTCONSEIL")();
    if (NetBase::BaseCourante == 0) WinCoursGenantSession::AjouterTousLesCoursGenants();
  });
  b(18, "PlacesDesCours", Avant({10, 0, 5, 0}), nullptr);
  b(19, "ELEVE", Avant({10, 0, 5, 0}), Verifier("ELEVE"));
  b(20, "IdentifiantsDesCours", Avant({10, 0, 5, 1}), nullptr);
  b(21, "ContraintesGenerales", Avant({10, 0, 5, 2}), nullptr);
  b(22, "DisponibilitesDesCoursFils", Avant({10, 0, 5, 2}), nullptr);
  b(23, "SERVICEREPARTITION", Avant({10, 0, 5, 3}), Verifier("SERVICEREPARTITION"));
  b(24, "PrecisionsDeGroupe", Avant({11, 0, 2, 2}), nullptr);
  b(25, "ResponsablesSansEleve", Avant({11, 0, 2, 4}), nullptr);
  b(26, "GROUPE", Avant({11, 0, 5, 4}), nullptr);
  b(27, "GenreDesAHE", Avant({12, 0, 5, 0}), nullptr);
  b(28, "DivisionsEtGroupesGEP", Avant({12, 0, 8, 0}), nullptr);
  b(29, "MatieresGEP", Avant({12, 0, 8, 5}), nullptr);
  b(30, "CoursPeresEtFils", WinOldVe::Toujours(), nullptr);
  b(31, "ModelesDeCourrier", Exactement({12, 0, 8, 0}),
    &WinLettreType::DonnerIdentsAuxLettresTypeSansIdent);
  b(32, "INDISPONIBILITECONSEIL", Avant({12, 0, 8, 2}), Verifier("INDISPONIBILITECONSEIL"));
  b(33, "CodesAHE", Avant({12, 0, 9, 0}), nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------
// The old resource table

std::uint32_t TailleRessourceAncienne(const TypeVersion& v) {
  // The caller must size its buffer with this value: DecoderRessourceAncienne assumes a source at
  // least that long. The most recent layout needs no table row, as its size is that of the decoded
  // record itself.
  const int rang = RangDisposition(v);
  return rang < 0 ? static_cast<std::uint32_t>(TailleRessource)
                  : DispositionsRessources()[static_cast<std::size_t>(rang)].Taille;
}

TRessourceAncienne DecoderRessourceAncienne(const std::uint8_t* source, const TypeVersion& v) {
  // Starts at zero, so a field that the layout does not have reads as 0 or as an empty string in
  // the converters.
  TRessourceAncienne r{};
  const int rang = RangDisposition(v);
  if (rang < 0) {
    std::memcpy(r.data(), source, r.size());
    return r;
  }
  const TDispositionRessource& d = DispositionsRessources()[static_cast<std::size_t>(rang)];
  // Read before any copy, because the widths depend on it. It is stored apart since no list of
  // copies includes it.
  const std::uint8_t genre = source[d.Genre];
  r[DecalageGenre] = genre;
  // Rows 0 and 1 are the layouts in which the name takes only 20 bytes.
  const bool nomCourt = rang < 2;
  // The common fields must come first: some genre lists name the same targets again in order to
  // replace the constants set here.
  for (const TCopie& c : d.Communs) Copier(c, source, d.Taille, genre, r, nomCourt);
  if (genre <= 4) {
    // Genres 0 and 1 keep their number, 4 (room) goes to entry 3, and 2 and 3 (class and part)
    // share entry 2. A genre above 4 keeps its common fields only.
    const std::size_t g = genre == 0 ? 0 : genre == 1 ? 1 : genre == 4 ? 3 : 2;
    for (const TCopie& c : d.ParGenre[g]) Copier(c, source, d.Taille, genre, r, nomCourt);
  }
  return r;
}

void LireRessourcesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool convertir) {
  const TypeVersion& v = Version::VersionBase;
  WinTranslation::CreerSiAbsent();
  if (!WinResso::StockRessources()) WinResso::CreerStockRessources();
  // PlacesParSemaine comes from the parameter block and fixes the size of the occupation data
  // behind each record. With 50 places a week, two weeks of four-byte values make 400 bytes; a
  // wrong figure would shift every following record.
  const std::size_t places =
      static_cast<std::size_t>(std::max(0, WinPreference::InfosBaseCourante().PlacesParSemaine));
  std::vector<std::uint8_t> source(TailleRessourceAncienne(v));
  // The occupation of weeks A and B that follows each record: read, not
  // kept (see docs/placeholders.md).
  std::vector<std::uint8_t> occupation(2 * 4 * places);
  // n is the place that the other sections use to refer to this resource. It starts at 1, because
  // 0 means no reference, and advances even for records that give nothing.
  for (std::uint32_t n = 1; n <= nombre; ++n) {
    LireExactement(flux, source.data(), source.size());
    LireExactement(flux, occupation.data(), occupation.size());
    // Without conversion the section is only passed over; both reads above have already moved the
    // stream.
    if (!convertir) continue;
    TRessourceAncienne r = DecoderRessourceAncienne(source.data(), v);
    Normaliser(r);
    std::uint32_t numero = 0;
    switch (r[DecalageGenre]) {
      case 0:
        numero = ConvertirProfesseur(r, n);
        break;
      case 1:
        numero = ConvertirGroupe(r, n);
        break;
      case 2:
        numero = ConvertirClasse(r, n);
        break;
      case 3:
        numero = ConvertirPartie(r, n);
        break;
      case 4:
        numero = ConvertirSalle(r, n);
        break;
      default:
        break;
    }
    // A zero means that no record was made: nameless part, unknown genre or refused insertion.
    // Such a resource does not enter the stock either.
    if (numero != 0) WinResso::AjouterRessourceAncienne(r.data());
  }
}

// Names of up to 15 characters are left as they are. A longer one is cut to 15, then, if a room
// already has that name, to 13 plus a two-digit number: "Laboratoire de physique" becomes
// "Laboratoire de " or else "Laboratoire d00", then "Laboratoire d01". The number of attempts is
// bounded, so the search ends even when many names clash.
void RendreNomSalleUnique(std::string& nom) {
  if (nom.size() <= 15) return;
  std::string candidat = nom.substr(0, 15);
  for (int i = 0; i <= 99 && WinSalle::AllerALaSalleDeNom(candidat); ++i)
    candidat = nom.substr(0, 13) + Format("%.2d", i);
  nom = candidat;
}

// ---------------------------------------------------------------------------
// The parameter block

void LireParametresAncienFormat(TLectureAncienne& l) {
  TFluxFichier& flux = *l.Flux;
  const WinOldFichier::TEnteteAncienFormat& e = l.Entete;
  const TypeVersion& v = e.Version;
  const std::int32_t base = NetBase::BaseCourante;
  // Everything gets its initial value first, so settings that a given version does not store keep
  // a defined value.
  WinPreference::InitialiserInfosBase(base);
  TypeInfosBase& r = WinPreference::InfosBase(base);
  r.Version.Version = v.Version;
  r.Version.SousVersion = v.SousVersion;
  r.Version.Release = v.Release;
  r.Version.SousRelease = v.SousRelease;
  r.ConsultationAutorisee = e.ConsultationAutorisee ? 1 : 0;
  r.PlacesParJour = e.PlacesParJour;
  r.JoursParSemaine = e.JoursParSemaine;
  r.HeuresParJour = e.HeuresParJour;
  // A first day outside 1 to 7 is replaced by 2.
  r.PremierJourDeLaSemaine = e.PremierJour >= 1 && e.PremierJour <= 7 ? e.PremierJour : 2;
  // Integer division: 20 places for 10 hours give 2 places an hour. This and the weekly total must
  // be set before the grid dimensions are calculated.
  r.PlacesParHeure = e.PlacesParJour / e.HeuresParJour;
  r.PlacesParSemaine = e.PlacesParJour * e.JoursParSemaine;
  WinPreference::CalculerDimensionsGrille(base);

  // The standard text remains for files before 6.1.0; later ones replace it with their own
  // comment, a field of 256 bytes.
  r.CommentaireFichier = T("WinFichiCommentaireFichier");
  if (!Avant(v, {6, 1, 0})) LireTexte(flux, r.CommentaireFichier, 255);
  // The two tests add up: a 6.0.20 file skips 4 bytes here, and a 7.0.0 file skips 8 in all.
  if (!Avant(v, {6, 0, 20})) Sauter(flux, 4);
  if (!Avant(v, {7, 0, 0})) Sauter(flux, 4);
  // The placement options are taken from the main base only. They come from the header already in
  // memory, so leaving them out does not affect the stream.
  if (base == 0) OptionsPlacement(r, e);
  Sauter(flux, 16);
  LireExactement(flux, r.JoursOuvres, sizeof r.JoursOuvres);
  r.DateDebutAnnee = LireDate(flux);
  // Before version 9 the file gives only the first day. Adding 363 makes a year of 364 days, both
  // ends included, which is exactly 52 weeks.
  r.DateFinAnnee = Avant(v, {9, 0, 0}) ? r.DateDebutAnnee + 363 : LireDate(flux);
  if (r.DateFinAnnee < r.DateDebutAnnee) throw EReadZemError(T("WinOldSections/DatesIncorrectes"));
  WinPreference::AlignerAnneeSurSemaines(r);
  if (WinPreference::Services.CalculerSemainesDeLAnnee)
    WinPreference::Services.CalculerSemainesDeLAnnee();
  auto& etablissement = EtablissementLu();
  // The block is shared between readings and must be cleared: a file before 8.5.0 fills 256 of its
  // 1400 bytes, and the rest would otherwise keep the previous file's data.
  etablissement.fill(0);
  if (Avant(v, {8, 5, 0})) {
    LireExactement(flux, etablissement.data(), 256);
  } else {
    LireExactement(flux, etablissement.data(), 700);
    LireExactement(flux, etablissement.data() + 700, 700);
  }
  Sauter(flux, 20);
  // From version 9 the weeks precede the weights and one more byte follows them; earlier files
  // have the weights alone at this point.
  if (Avant(v, {9, 0, 0})) {
    LirePoids(flux, v, r);
  } else {
    LireSemaines(flux, v, r);
    LirePoids(flux, v, r);
    Sauter(flux, 1);
  }
  if (Avant(v, {9, 0, 0})) {
    ShortString<1> a, b;
    LireTexte(flux, a, 1);
    LireTexte(flux, b, 1);
    // Before version 9 a week is named by a single letter. The usual "A" and "B" become "Q1" and
    // "Q2", and any other letter is kept. Later files store names of up to 10 characters.
    r.NomSemaineA = a.vue() == "A" ? std::string_view("Q1") : a.vue();
    r.NomSemaineB = b.vue() == "B" ? std::string_view("Q2") : b.vue();
  } else {
    LireTexte(flux, r.NomSemaineA, 10);
    LireTexte(flux, r.NomSemaineB, 10);
  }
  if (!Avant(v, {6, 1, 0})) Sauter(flux, 4);
  LireExactement(flux, r.JoursConcernesParDemiPension, sizeof r.JoursConcernesParDemiPension);
  Sauter(flux, 4);
  LireModesConsultation(flux, v, r, l.BasePrincipale);
  if (!Avant(v, {9, 0, 0, 0})) {
    std::uint8_t eleves[6];
    // Six packed bytes: the genre, a 32-bit number starting at the odd offset 1, and a flag at 5.
    // Reading them as bytes avoids the padding that a structure would add.
    LireExactement(flux, eleves, sizeof eleves);
    r.GenreListeEleves = eleves[0];
    r.RessourceListeEleves = Entier(eleves + 1);
    r.GererEleves = eleves[5];
  }
  // Comes last, once the days read from the file and the dimensions of the grid are both in place.
  WinJoursOuvres::AjusterJoursOuvres();
}

void TerminerLectureAncienFormat() {
  // The relations are checked while the base is still marked as an old one; the mark is removed
  // only afterwards.
  Verifier("RELATIONCOURSRESSOURCE")();
  NetBases::BaseAncienne = false;
}

// Lets other units translate an old resource rank known to be a teacher; 0 means that no teacher
// was made from it.
std::uint32_t ProfesseurDeRessourceAncienne(std::uint32_t rang) {
  return CopieRessource("PROFESSEUR", rang);
}

std::uint32_t ClasseDeRessourceAncienne(std::uint32_t rang) {
  return CopieRessource("CLASSE", rang);
}

bool RessourceAncienne(std::uint32_t rang, std::uint8_t& genre, std::uint32_t& numero) {
  // Tries the tables in the order of the genre byte, so the index found is the genre itself. An
  // old rank was converted into one table at most, so the first answer is the right one. On
  // failure numero is 0 and genre is left untouched.
  for (std::uint8_t g = 0; g < 5; ++g) {
    numero = CopieRessource(TablesRessources[g], rang);
    if (numero != 0) {
      genre = g;
      return true;
    }
  }
  return false;
}

void Initialiser() {
  Crochets::Declarer("WinOldSections::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, LireEnTeteGEP, "GEPStruc"),
                         ZEM_CROCHET(TServices, LireTablesGEP, "GEPStruc"),
                     });
  Services = TServices{};
  // Must precede DefinirSections, which translates section names as it registers them.
  Traduction::AjouterTextes(Textes);
  // The parameters have a phase of their own, apart from the sections that depend on the values
  // they set.
  WinOldFichier::DefinirEtape(WinOldFichier::TPhase::Parametres,
                              {100, "PARAMETRES", -1, [](TLectureAncienne& l, std::uint32_t) {
                                 LireParametresAncienFormat(l);
                               }});
  DefinirSections();
  DefinirApresLecture();
  DefinirConversions();
  // Gives WinOldVe the version of the current base at the time of each call, so its guards follow
  // the base being treated and not the one present at start-up.
  WinOldVe::Services.VersionCourante = [] { return WinPreference::InfosBaseCourante().Version; };
  // The conversions also run after a base of the current format is read
  // (those of an old file ran with its reading, before its check).
  WinBase::AjouterEtape(WinBase::TMomentBase::ControlerBase, 500, "WinOldVe",
                        [](std::int32_t, bool) {
                          // Returning here keeps the conversions of an old file from running a
                          // second time, since step 500 of its reading has already run them.
                          if (NetBases::LectureAncienFormat) return true;
                          WinOldVe::ConvertirDonneesAnciennes();
                          WinOldVe::ConvertirSelonVersion();
                          return true;
                        });
}

// Withdraws the optional services, the check step and the version source, so that other units no
// longer call functions defined here through them.
void Finaliser() {
  Services = TServices{};
  WinBase::RetirerEtape(WinBase::TMomentBase::ControlerBase, "WinOldVe");
  WinOldVe::Services.VersionCourante = nullptr;
}

}  // namespace zem::WinOldSections
