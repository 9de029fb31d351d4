/*
 * Lays out the teachers' meeting wishes as printable rows, either as lists of wishes or as one
 * sheet per teacher to fill in, and converts the print's options to and from the bytes kept in the
 * settings. ConstruireLignes is the entry point for the rows: it fills and sorts the meetings list
 * held by WinAffRencontre, then ConstruireListeVoeux or ConstruireFiche reads that same list back.
 * Since the list is shared, it has to be created, filled and sorted before either of them runs.
 * Both count rows against LignesParPage to break pages and finish by completing their last page,
 * so the next list or sheet begins at the top of one. Initialiser registers the texts and the
 * routine that brings older settings to the current layout.
 */
#include "print/meetings-absences/WinImpDesiderataProfesseur.h"

#include <algorithm>
#include <cstring>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"
#include "print/plannings/WinImpression.h"

namespace zem {
namespace WinImpDesiderataProfesseur {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace ARe = WinAffRencontre;
namespace WP = WinImpDesiderataParentsEleves;

const Traduction::TTexte Textes[] = {
    {"FicImpDesiderataProfesseurImpressionDesiderataResponsables", "Impression des souhaits des professeurs"},
    {"FicImpDesiderataProfesseurLegendeFacultative", "Rencontre facultative"},
    {"FicImpDesiderataProfesseurAnnee", "Année scolaire"},
    {"FicImpDesiderataProfesseurRencontreParentsProfesseur", "Rencontre parents-professeurs :"},
    {"FicImpDesiderataProfesseurDe", "de"},
    {"FicImpDesiderataProfesseurA", "à"},
    {"FicImpDesiderataProfesseurARetournerAvantLe", "A retourner avant le"},
    {"FicImpDesiderataProfesseurPrecision", "Indiquez pour chaque élève le niveau de rencontre que vous souhaitez"},
    {"FicImpDesiderataProfesseurDureeParDefaut", "La durée d'une rencontre est par défaut de"},
    {"FicImpDesiderataProfesseurDisposerDeTemps", "si vous souhaitez disposer de plus de temps avec certains parents"},
    {"FicImpDesiderataProfesseurPrecisezDuree", "précisez la durée souhaitée dans la colonne Durée."},
    {"FicImpDesiderataProfesseurDureeRencontre", "La durée d'une rencontre est de"},
    {"FicImpDesiderataProfesseurLegendes", "Légendes"},
    {"FicImpDesiderataParentsElevesLegendesF", "F :"},
    {"FicImpDesiderataProfesseurLegendesSouh()", "S :"},
    {"FicImpDesiderataProfesseurLegendesPrio()", "P :"},
    {"FicImpDesiderataProfesseurLegendesPasDeRencontre()", "X :"},
    {"FicImpDesiderataProfesseurRencontre", "Rencontre"},
    {"FicImpDesiderataParentsElevesResponsables", "Responsables"},
    {"FicImpDesiderataParentsElevesX", "X"},
    {"FicImpDesiderataProfesseurHachurezLesZones",
     "Hachurez les zones horaires pendant lesquelles vous n'êtes pas disponible :"},
    {"WinConstEleve", "Elève"},
    {"WinConstDuree", "Durée"},
    {"WinConstClasse", "Classe"},
    {"WinConstProfesseur", "Professeur"},
    {"WInConstNom", "Nom"},
    {"WinConstMatiere", "Matière"},
    {"FicAffDesideratasRencontrePasDe", "Pas de"},
    {"FicAffDesideratasRencontreRencontre", "rencontre"},
    {"FicImpDesiderataParentsElevesFacultative", "Facultative"},
    {"FicImpDesiderataParentsElevesSouhaitee", "Souhaitée"},
    {"FicImpDesiderataParentsElevesPrioritaire", "Prioritaire"},
};

// Where each option lies from byte 1004 (the current layout).
constexpr std::size_t OSaisie = 0, ODateDeRetour = 1, ODateRetour = 2, OMode = 10, OUneListe = 11, ODuree = 12,
                      OPasDeRencontre = 13, OTexteIntro = 14, OIntroduction = 15, OLegendes = 241,
                      OTailleLegende = 64, Taille = 497;

// Indexed by level in the same order as the legend rows of Explications: 0 optional, 1 wished, 2
// priority, 3 no meeting. Changing the order here would put a text beside the wrong letter.
const char* const ClesLegendes[4] = {
    "FicImpDesiderataProfesseurLegendeFacultative", "FicImpDesiderataParentsElevesLegendeSouhaitee",
    "FicImpDesiderataParentsElevesLegendePriorite", "FicImpDesiderataParentsElevesLegendePasDeRencontre"};

// Cuts a text to 100 before it goes into a row. Names, labels and composed sentences pass through
// here, while the short fixed headings are assigned directly.
std::string Cellule(const std::string& t) { return Coupe(t, 100); }

TLigneDesiderata Ligne(const char* code) {
  TLigneDesiderata l;
  l.Code = code;
  return l;
}

// Gives the number of lines already used on the current page: with 50 lines a page, 125 rows give
// 25. A result of 0 has three possible causes: no row yet, a page just filled (100 rows), or no
// paging because LignesParPage is not positive. Callers that must tell them apart test the count
// or L as well.
int Position(const TLignesDesiderata& lignes) {
  const int L = lignes.LignesParPage();
  return L > 0 ? static_cast<int>(lignes.Nombre() % static_cast<std::uint32_t>(L)) : 0;
}

// Adds exactly two rows, and ConstruireFiche counts on that when it starts its right-hand column
// at c1 + 2. Some headings run over both rows, such as "Pas de" above "rencontre" in cell 11.
// Cells 8 to 11 stand for the levels 0 to 3, the order ConstruireListeVoeux uses to place its
// cross.
void Entetes(TLignesDesiderata& lignes) {
  TLigneDesiderata c1 = Ligne("C1");
  c1.Cellule(8) = Traduire("FicImpDesiderataProfesseurRencontre");
  c1.Cellule(5) = Traduire("FicImpDesiderataParentsElevesResponsables");
  c1.Cellule(11) = Traduire("FicAffDesideratasRencontrePasDe");
  lignes.Ajouter(std::move(c1));
  TLigneDesiderata c2 = Ligne("C2");
  c2.Cellule(3) = Traduire("WinConstEleve");
  c2.Cellule(7) = Traduire("WinConstDuree");
  c2.Cellule(1) = Traduire("WinConstProfesseur");
  c2.Cellule(2) = Traduire("WinConstClasse");
  c2.Cellule(5) = Traduire("WInConstNom");
  c2.Cellule(6) = Traduire("WinConstMatiere");
  c2.Cellule(8) = Traduire("FicImpDesiderataParentsElevesFacultative");
  c2.Cellule(9) = Traduire("FicImpDesiderataParentsElevesSouhaitee");
  c2.Cellule(10) = Traduire("FicImpDesiderataParentsElevesPrioritaire");
  c2.Cellule(11) = Traduire("FicAffDesideratasRencontreRencontre");
  lignes.Ajouter(std::move(c2));
}

// A parent number of 0 means none and is skipped, as is a second parent whose name comes back
// empty, so the ", " appears only between two names.
std::string Parents(std::uint32_t r1, std::uint32_t r2) {
  std::string t = r1 ? WinResponsable::CiviliteEtNomResponsable(r1) : std::string();
  const std::string second = r2 ? WinResponsable::CiviliteEtNomResponsable(r2) : std::string();
  if (!second.empty()) t = t.empty() ? second : t + ", " + second;
  return t;
}

std::string Libelle(std::uint32_t professeur) { return WinProfesseur::LibelleProfesseur(professeur, 9); }

std::string DateCourte(TDateTime d) { return FormatDateTime(Regional().FormatDateCourt, d); }

// May be null when there is no current session, so callers test it: the sheet's head then leaves
// out the date and times, and the explanations show a duration of 0.
const TSessionRencontre* Session() {
  return WinSessionRencontre::Unite().Vue().Si(WinSessionRencontre::SessionRencontreCourante());
}

// Negative counts are raised to 0 first; converted directly to unsigned, -1 would ask for more
// than four billion blank rows.
void Blancs(TLignesDesiderata& lignes, int n) { lignes.AjouterBlancs(static_cast<std::uint32_t>(std::max(n, 0))); }

// The room the unavailability grid needs (60 mm), once the two blank lines
// before it are spent.
bool PlacePourGrille(int lignesParPage, int position, double hauteurLigne) {
  // Heights are in tenths of a millimetre, so 600 is 60 mm. With 60 lines of 5 mm (50), position
  // 46 leaves 12 usable lines, 600, and the grid fits; position 47 leaves 11, 550, and it does
  // not. Position 0 is refused because the page is already full, or there is no paging.
  return position != 0 && (lignesParPage - position - 2) * hauteurLigne >= 600;
}

// The number of rows varies with the options: 7 without the return date and the introduction, 8
// with the date, and 1 + LignesIntroduction more with the introduction. What follows must
// therefore measure its place with Position or Nombre rather than assume a fixed height.
void EnteteFiche(TLignesDesiderata& lignes, std::uint32_t professeur, const TOptions& o, const TMiseEnPageFiche& m) {
  TLigneDesiderata r1 = Ligne("R1");
  r1.Cellule(3) = Cellule(WinImpression::NomEtablissement());
  r1.Cellule(4) = Cellule(Libelle(professeur));
  lignes.Ajouter(std::move(r1));
  TLigneDesiderata r2 = Ligne("R2");
  r2.Cellule(3) = Cellule(TexteAnneeScolaire());
  lignes.Ajouter(std::move(r2));
  Blancs(lignes, 2);
  TLigneDesiderata s = Ligne("R1bis");
  std::string session = Traduire("FicImpDesiderataProfesseurRencontreParentsProfesseur");
  // The closing time is not stored in the session; it is the start plus the length, so a session
  // starting at 17:00 and lasting three hours prints 20:00.
  if (const TSessionRencontre* x = Session())
    session += " " + DateCourte(x->Jour) + " " + Traduire("FicImpDesiderataProfesseurDe") + " " +
               TCustomTime::DureeEnChaine(x->DebutSession, false, false) + " " + Traduire("FicImpDesiderataProfesseurA") +
               " " + TCustomTime::DureeEnChaine(x->DebutSession + x->Duree, false, false);
  s.Cellule(3) = Cellule(session);
  lignes.Ajouter(std::move(s));
  if (o.DateDeRetour) {
    TLigneDesiderata d = Ligne("R2bis");
    d.Cellule(3) = Cellule(Traduire("FicImpDesiderataProfesseurARetournerAvantLe") + " " + DateCourte(o.DateRetour));
    lignes.Ajouter(std::move(d));
  }
  Blancs(lignes, 1);
  TLigneDesiderata salut = Ligne("R2");
  salut.Cellule(3) = Cellule(Libelle(professeur) + ",");
  lignes.Ajouter(std::move(salut));
  if (o.TexteIntroduction) {
    // This row carries only its code, not the introduction itself. The blank rows after it reserve
    // the text's height, so LignesIntroduction has to be worked out beforehand for the same text
    // and width.
    lignes.Ajouter(Ligne("TIntro"));
    Blancs(lignes, m.LignesIntroduction);
  }
}

void Explications(TLignesDesiderata& lignes, const TOptions& o) {
  TLigneDesiderata t1 = Ligne("T1");
  t1.Cellule(3) = Traduire("FicImpDesiderataProfesseurPrecision");
  lignes.Ajouter(std::move(t1));
  const TSessionRencontre* s = Session();
  const std::string n = std::to_string(s ? s->DureeRencontre : 0);
  TLigneDesiderata d = Ligne("D");
  // With a duration column the sentence is split over cells 3, 4 and 13 of a single row; without
  // it, one sentence in cell 3 states the fixed duration.
  if (o.AvecDureeRencontre) {
    d.Cellule(3) = Cellule(Traduire("FicImpDesiderataProfesseurDureeParDefaut") + " " + n + " mn" + ", ");
    d.Cellule(4) = Cellule(Traduire("FicImpDesiderataProfesseurDisposerDeTemps") + ", ");
    d.Cellule(13) = Cellule(Traduire("FicImpDesiderataProfesseurPrecisezDuree"));
  } else {
    d.Cellule(3) = Cellule(Traduire("FicImpDesiderataProfesseurDureeRencontre") + " " + n + " mn" + ".");
  }
  lignes.Ajouter(std::move(d));
  Blancs(lignes, 2);
  const int L = lignes.LignesParPage();
  // The legend moves to a new page when three lines or fewer are left: with 60 lines a page,
  // position 57 moves it and position 56 does not. The test for 0 leaves alone a page that has not
  // been started, and also covers printing without pages.
  if (Position(lignes) != 0 && L - Position(lignes) <= 3) lignes.CompleterPage();
  TLigneDesiderata l1 = Ligne("L1");
  l1.Cellule(3) = Traduire("FicImpDesiderataProfesseurLegendes");
  lignes.Ajouter(std::move(l1));
  static const char* const cles[4] = {"FicImpDesiderataParentsElevesLegendesF", "FicImpDesiderataProfesseurLegendesSouh()",
                                      "FicImpDesiderataProfesseurLegendesPrio()",
                                      "FicImpDesiderataProfesseurLegendesPasDeRencontre()"};
  static const char* const codes[4] = {"L2", "L3", "L4", "L5"};
  // The fourth legend, "X :", appears only when the option for no meeting is on. The index k ties
  // together the row code, the letter and the stored text, so the three arrays must keep the same
  // order.
  for (int k = 0; k < (o.PasDeRencontre ? 4 : 3); ++k) {
    TLigneDesiderata l = Ligne(codes[k]);
    std::string texte = o.Legendes[k];
    const auto debut = texte.find_first_not_of(' ');
    // Trims spaces at both ends; a legend made only of spaces becomes empty and leaves just its
    // letter.
    texte = debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
    l.Cellule(3) = Cellule(Traduire(cles[k]) + " " + texte);
    lignes.Ajouter(std::move(l));
  }
}

// Takes two lines at the top of a continuation page, the teacher's name and a blank, in place of
// the full letter head.
void ReprisePage(TLignesDesiderata& lignes, std::uint32_t professeur) {
  TLigneDesiderata r1 = Ligne("R1");
  r1.Cellule(4) = Cellule(Libelle(professeur));
  lignes.Ajouter(std::move(r1));
  Blancs(lignes, 1);
}

}  // namespace

// Takes the years of the school year's first and last days, so one running from September 2023 to
// July 2024 ends in "2023/2024". Months and days are decoded but not used.
std::string TexteAnneeScolaire() {
  const auto& infos = WinPreference::InfosBaseCourante();
  int a1 = 0, a2 = 0, m = 0, j = 0;
  DecodeDate(infos.DateDebutAnnee, a1, m, j);
  DecodeDate(infos.DateFinAnnee, a2, m, j);
  return Traduire("FicImpDesiderataProfesseurAnnee") + " " + std::to_string(a1) + "/" + std::to_string(a2);
}

// The texts are cut to the capacities of their places in the settings, 225 and 63, so that a long
// translation still fits when OctetsOptions writes it. Options not set here keep the initial
// values of TOptions.
TOptions OptionsParDefaut() {
  TOptions o;
  o.DateRetour = WP::DateRetourParDefaut();
  o.Introduction = Coupe(Traduire("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"), WP::CapaciteIntroduction);
  for (int i = 0; i < 4; ++i) o.Legendes[i] = Coupe(Traduire(ClesLegendes[i]), WP::CapaciteLegende);
  return o;
}

// The texts' places follow one another without gaps. The introduction at 15 takes a length byte
// and 225 characters, up to 241; four legends of 64 bytes (1 + 63) then end at 497, the total
// size. Changing a capacity moves what comes after it and makes stored records unreadable, unless
// they are converted as OptionsDesOctets does for the duration.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  const auto b = [](bool x) { return static_cast<std::uint8_t>(x ? 1 : 0); };
  v[OSaisie] = b(o.SaisieIndisponibilites);
  v[ODateDeRetour] = b(o.DateDeRetour);
  std::uint64_t bits = 0;
  // The date is copied bit for bit and written lowest byte first, so the record does not depend on
  // the byte order of the machine. OptionsDesOctets puts it back together in the same order.
  std::memcpy(&bits, &o.DateRetour, sizeof bits);
  for (std::size_t i = 0; i < 8; ++i) v[ODateRetour + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  v[OMode] = b(o.ModeDesiderata);
  v[OUneListe] = b(o.UneListeParProf);
  v[ODuree] = b(o.AvecDureeRencontre);
  v[OPasDeRencontre] = b(o.PasDeRencontre);
  v[OTexteIntro] = b(o.TexteIntroduction);
  WP::EcrireTexteOctets(v, OIntroduction, o.Introduction, WP::CapaciteIntroduction);
  for (std::size_t i = 0; i < 4; ++i)
    WP::EcrireTexteOctets(v, OLegendes + i * OTailleLegende, o.Legendes[i], WP::CapaciteLegende);
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets, bool sansDuree) {
  std::vector<std::uint8_t> v = octets;
  // A shorter block is filled up with zeros, so the reads below stay within bounds and missing
  // options come out as off, missing texts as empty. Bytes beyond the layout are dropped.
  v.resize(Taille, 0);
  // The older layout has no byte for the duration, so its option for no meeting lies at 12 instead
  // of 13, and the texts are one byte early too. Inserting a 1 at 12 moves them into place, and
  // the resize drops the extra byte at the end. The flag must be set only for a record still in
  // that layout, as a second shift would misplace the fields.
  if (sansDuree) {
    // The fields from the duration's place on one byte later, the option on.
    v.insert(v.begin() + ODuree, 1);
    v.resize(Taille);
  }
  TOptions o;
  o.SaisieIndisponibilites = v[OSaisie] != 0;
  o.DateDeRetour = v[ODateDeRetour] != 0;
  std::uint64_t bits = 0;
  // Each byte is widened to 64 bits before the shift; as a plain int it could not be shifted by up
  // to 56.
  for (std::size_t i = 0; i < 8; ++i) bits |= std::uint64_t{v[ODateRetour + i]} << (8 * i);
  std::memcpy(&o.DateRetour, &bits, sizeof bits);
  o.ModeDesiderata = v[OMode] != 0;
  o.UneListeParProf = v[OUneListe] != 0;
  o.AvecDureeRencontre = v[ODuree] != 0;
  o.PasDeRencontre = v[OPasDeRencontre] != 0;
  o.TexteIntroduction = v[OTexteIntro] != 0;
  o.Introduction = WP::LireTexteOctets(v, OIntroduction, WP::CapaciteIntroduction);
  for (std::size_t i = 0; i < 4; ++i)
    o.Legendes[i] = WP::LireTexteOctets(v, OLegendes + i * OTailleLegende, WP::CapaciteLegende);
  return o;
}

bool LireParametresImpression(std::istream* flux, const TypeVersion& version) {
  const bool sansDuree = Version::EstAnterieureOuEgale(version, {11, 0, 3, 2});
  const bool textesDuFlux =
      !Version::EstAnterieure(version, {11, 0, 4}) && Version::EstAnterieure(version, {12, 0, 0, 0});
  if (!sansDuree && !textesDuFlux) return flux != nullptr;
  // The default texts are loaded first so that, for versions with texts in the stream, the records
  // still receive an introduction and legends when no stream is given.
  const TOptions defauts = OptionsParDefaut();
  std::string introduction = defauts.Introduction;
  std::string legendes[4];
  for (std::size_t i = 0; i < 4; ++i) legendes[i] = defauts.Legendes[i];
  bool lu = flux != nullptr;
  // A failed read does not stop the conversion: the records below are still rewritten, and the
  // failure shows only in the returned value.
  if (textesDuFlux && flux) lu = WP::LireTextesBloc(*flux, introduction, legendes);
  // The records brought to the current layout, the texts of the stream in
  // them for the versions whose records hold none.
  for (const std::int32_t numero : {NumeroImpressionListe, NumeroImpressionFiche}) {
    WinImpression::TArticleParametres a{};
    // A print without stored settings is skipped, which does not change the result; the other
    // print is still converted.
    if (!WinImpression::LireParametres(numero, a)) continue;
    TOptions o = OptionsDesOctets(std::vector<std::uint8_t>(a.Bloc2.begin(), a.Bloc2.end()), sansDuree);
    if (textesDuFlux) {
      o.Introduction = introduction;
      for (std::size_t i = 0; i < 4; ++i) o.Legendes[i] = legendes[i];
    }
    const std::vector<std::uint8_t> v = OctetsOptions(o);
    // Only the first 497 bytes of the block are replaced, and whatever follows them is kept. The
    // block must be at least that long.
    std::copy(v.begin(), v.end(), a.Bloc2.begin());
    WinImpression::EcrireParametres(a);
  }
  return lu;
}

// The teacher column is needed only when one list mixes several teachers. With a single teacher,
// ConstruireLignes passes the number on and the name becomes the title instead.
bool AvecColonneProfesseur(const TOptions& o, std::size_t professeurs) {
  return o.ModeDesiderata && !o.UneListeParProf && professeurs >= 2;
}

// Reads the meetings list in its current order, so it must already be filled and sorted. A teacher
// number of 0 means a list without a title row.
void ConstruireListeVoeux(TLignesDesiderata& lignes, std::uint32_t professeur) {
  const int L = lignes.LignesParPage();
  if (professeur != 0) {
    TLigneDesiderata t = Ligne("T3");
    t.Cellule(3) = Cellule(WinProfesseur::LibelleProfesseur(professeur, 9));
    lignes.Ajouter(std::move(t));
    Blancs(lignes, 1);
  }
  Entetes(lignes);
  for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) {
    const TLigneRencontre& r = ARe::LigneRencontre(k);
    if (L > 0) {
      if (lignes.Nombre() > 0 && Position(lignes) == 0) Entetes(lignes);
      // Keeps the last three lines of a page free: with 50 lines, a row is still added after 46
      // others, but once 47 are there the page is completed and the headings are repeated.
      if (Position(lignes) + 3 >= L) {
        lignes.CompleterPage();
        Entetes(lignes);
      }
    }
    TLigneDesiderata l = Ligne("T2");
    l.Etat = r.Etat;
    l.Cellule(2) = Cellule(ARe::NomClasseRencontre(r.Classe));
    l.Cellule(1) = Cellule(r.NomProfesseur);
    l.Cellule(3) = Cellule(WinEleve::NomPremierPrenomEleve(r.Eleve));
    l.Cellule(5) = Cellule(Parents(r.Responsable1, r.Responsable2));
    l.VoeuParents = r.VoeuEleve;
    l.Cellule(6) = Cellule(ARe::LibelleMatiereRencontre(r.Matiere));
    l.Cellule(7) = Cellule(std::to_string(r.Duree) + " mn");
    // The teacher's wish selects the column of the cross: 0 goes to cell 8 (optional), 2 to cell
    // 10 (priority), 3 to cell 11 (no meeting). A value above 3 leaves the four cells empty.
    if (r.VoeuProfesseur <= 3) l.Cellule(8 + r.VoeuProfesseur) = "X";
    lignes.Ajouter(std::move(l));
  }
  lignes.CompleterPage();
}

// Students fill a left-hand column down to the foot of the page, then a right-hand one beside it,
// then the next page. The right-hand column adds no rows: it writes into cells 12 and 13 of rows
// that already exist. The sheet must start at the top of a page for the page numbers at the end to
// fall on the right rows.
void ConstruireFiche(TLignesDesiderata& lignes, std::uint32_t professeur, const TOptions& o,
                     const TMiseEnPageFiche& m) {
  const int L = lignes.LignesParPage();
  const std::uint32_t premiere = lignes.Nombre() + 1;
  EnteteFiche(lignes, professeur, o, m);
  Explications(lignes, o);
  Blancs(lignes, 1);
  // Row number of the first heading on the current page, counted from 1. The right-hand column
  // begins two rows below it, level with the left one, and it is set again whenever headings are
  // repeated on a new page.
  std::uint32_t c1 = lignes.Nombre() + 1;
  Entetes(lignes);
  // The right-hand column writes into the lines of the page from `suivante`.
  bool droite = false;
  std::uint32_t suivante = 0;
  // Rounds a row number up to the last row of its page: with 50 lines, row 61 gives 100, and row
  // 50 gives 50.
  const auto finDePage = [&](std::uint32_t n) {
    return L > 0 ? (n + static_cast<std::uint32_t>(L) - 1) / static_cast<std::uint32_t>(L) * static_cast<std::uint32_t>(L)
                 : n;
  };
  // In the right-hand column the row's own code belongs to the left entry, so the code of the
  // right entry goes into cell 13 and its text into cell 12.
  const auto entree = [&](const char* code, const std::string& texte) {
    if (!droite) {
      TLigneDesiderata l = Ligne(code);
      l.Cellule(3) = Cellule(texte);
      lignes.Ajouter(std::move(l));
      return;
    }
    TLigneDesiderata& l = lignes[suivante++];
    l.Cellule(13) = code;
    l.Cellule(12) = Cellule(texte);
  };
  std::uint32_t classe = 0;
  bool premiereEntree = true;
  for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) {
    const TLigneRencontre& r = ARe::LigneRencontre(k);
    const std::uint32_t p1 = WinResponsable::NumeroResponsable1DeLEleve(r.Eleve),
                        p2 = WinResponsable::NumeroResponsable2DeLEleve(r.Eleve);
    // Two parent lines are printed only when the student's parents meet separately and both are
    // known; otherwise the student takes a single line.
    const bool separees = WinResponsablesEleve::RencontresSepareesEleve(r.Eleve) && p1 != 0 && p2 != 0;
    const bool nouvelleClasse = premiereEntree || r.Classe != classe;
    // Lines this student needs, kept together in one column: 1 normally, 2 with a new class, 4
    // when the class is new and the parents meet apart.
    const int n = 1 + (nouvelleClasse ? 1 : 0) + (separees ? 2 : 0);
    if (L > 0) {
      if (!droite) {
        const int p = Position(lignes);
        if (p == 0 || L - p < n) {
          // The page is completed before switching because the right-hand column can go lower than
          // the left one stopped, and the rows it writes into must exist. With 50 lines and
          // headings at 31 and 32, a student needing 4 lines at position 48 moves to the right,
          // starting at row 33. The "X" marks tell that the headings apply to the right half too.
          lignes.CompleterPage();
          droite = true;
          for (const std::uint32_t e : {c1, c1 + 1}) lignes[e].Cellule(12) = lignes[e].Cellule(13) = "X";
          suivante = c1 + 2;
        }
      }
      // Tested straight after the switch as well, so a student who fits in neither column goes to
      // a new page. With headings at 31 and 50 lines, the right-hand column has 50 - 33 + 1 = 18
      // lines at first.
      if (droite && static_cast<int>(finDePage(c1) - suivante + 1) < n) {
        droite = false;
        ReprisePage(lignes, professeur);
        c1 = lignes.Nombre() + 1;
        Entetes(lignes);
      }
    }
    if (nouvelleClasse) entree("T2C", ARe::NomClasseRencontre(r.Classe));
    classe = r.Classe;
    premiereEntree = false;
    const std::string eleve = WinEleve::NomPremierPrenomEleve(r.Eleve);
    // Separate parents can give the same student two neighbouring meetings. Both parents are
    // printed at the first one, and the second is skipped so the student does not appear twice;
    // this relies on the sorting to bring the two together.
    if (separees) {
      entree("T2E", eleve);
      entree("T2R1", WinResponsable::NomCompletResponsable(p1));
      entree("T2R1", WinResponsable::NomCompletResponsable(p2));
      // The other parent's meeting, next to this one, takes no line.
      if (k + 1 < ARe::NombreLignesRencontres() && ARe::LigneRencontre(k + 1).Eleve == r.Eleve) ++k;
    } else {
      entree("T2", eleve);
    }
  }
  if (o.SaisieIndisponibilites) {
    // Once the right-hand column has been used the page is complete and the position is 0, so the
    // grid goes to a new page even if that column is short.
    if (PlacePourGrille(L, Position(lignes), m.HauteurLigne)) {
      Blancs(lignes, 2);
    } else {
      lignes.CompleterPage();
      ReprisePage(lignes, professeur);
    }
    TLigneDesiderata g = Ligne("C1G");
    g.Cellule(4) = Traduire("FicImpDesiderataProfesseurHachurezLesZones");
    lignes.Ajouter(std::move(g));
  }
  lignes.CompleterPage();
  if (L <= 0) return;
  // Counts the sheet's pages rounded up, then marks the first row of each: with 50 lines, a sheet
  // from row 101 to 200 has (100 + 49) / 50 = 2 pages, numbered at rows 101 and 151.
  const auto pages = static_cast<std::int32_t>((lignes.Nombre() - premiere + 1 + static_cast<std::uint32_t>(L) - 1) /
                                               static_cast<std::uint32_t>(L));
  std::int32_t page = 0;
  for (std::uint32_t n = premiere; n <= lignes.Nombre(); n += static_cast<std::uint32_t>(L)) {
    lignes[n].Page = ++page;
    lignes[n].NombrePages = pages;
  }
}

// Returns false, with no row added, only when sheets are asked for on a page of fewer than
// LignesMinimumFiche lines.
bool ConstruireLignes(TLignesDesiderata& lignes, const std::vector<std::uint32_t>& professeurs, const TOptions& o,
                      const TMiseEnPageFiche& m, const std::string& colonneTri) {
  if (!o.ModeDesiderata && lignes.LignesParPage() < LignesMinimumFiche) return false;
  if (o.ModeDesiderata && !o.UneListeParProf) {
    ARe::CreerListeRencontres();
    for (const std::uint32_t p : professeurs) ARe::AjouterRencontresDuProfesseur(p, false);
    ARe::TrierListeRencontres(colonneTri);
    // The title is given only when there is exactly one teacher; no teacher at all still produces
    // the headings.
    ConstruireListeVoeux(lignes, professeurs.size() == 1 ? professeurs.front() : 0);
    return true;
  }
  for (const std::uint32_t p : professeurs) {
    // The list is created afresh for each teacher, otherwise the previous one's meetings would be
    // printed again.
    ARe::CreerListeRencontres();
    ARe::AjouterRencontresDuProfesseur(p, !o.ModeDesiderata);
    // The caller's sorting column is not used here. ConstruireFiche needs this order to print a
    // class name once per group and to find the two meetings of separate parents side by side.
    ARe::TrierListeRencontres("ColClasseEleve");
    if (o.ModeDesiderata)
      ConstruireListeVoeux(lignes, p);
    else
      ConstruireFiche(lignes, p, o, m);
  }
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Starts from the block's existing routines and replaces just two, so the others stay as they
  // were. Resetting the block does nothing here.
  WinImpression::TRoutinesBloc r = WinImpression::RoutinesBlocBrut(WinImpression::TBloc::VoeuxProfesseurs);
  r.Lire = &LireParametresImpression;
  r.Reinitialiser = [](bool) {};
  WinImpression::DefinirBloc(WinImpression::TBloc::VoeuxProfesseurs, std::move(r));
}

}  // namespace WinImpDesiderataProfesseur
}  // namespace zem
