/*
 * Builds the rows of the parents' wishes print in two layouts, a list of meetings or a sheet per
 * summoned parent, and turns the print's options to and from their bytes. Both layouts take their
 * meetings from the one shared list of WinAffRencontre, which has to be created, filled, sorted
 * and read before it is used again. Page breaks are worked out as rows are added, from the row
 * count modulo the lines per page, so a list or a sheet starts at the top of a page and fills up
 * its last one. Settings in the older layout are converted inside their two stored records when
 * they are read.
 */
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/resources/WinClasse.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "print/plannings/WinImpression.h"

namespace zem {
namespace WinImpDesiderataParentsEleves {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace ARe = WinAffRencontre;

const Traduction::TTexte Textes[] = {
    {"FicImpDesiderataParentsElevesImpressionDesiderataResponsables", "Impression des souhaits des parents"},
    {"FicImpDesiderataParentsElevesListeDesDesiderata", "Liste des souhaits"},
    {"FicImpDesiderataParentsElevesUneListeParEleve", "Une liste par élève"},
    {"FicImpDesiderataParentsElevesVeuillezTrouverCiJoint",
     "Veuillez trouver ci-joint la liste des professeurs de votre enfant. Merci d'indiquer les rencontres "
     "que vous souhaitez."},
    {"FicImpDesiderataParentsElevesLegendeFacultative", "Rencontre facultative"},
    {"FicImpDesiderataParentsElevesLegendeSouhaitee", "Rencontre souhaitée"},
    {"FicImpDesiderataParentsElevesLegendePriorite", "Rencontre prioritaire"},
    {"FicImpDesiderataParentsElevesLegendePasDeRencontre", "Pas de rencontre"},
    {"FicImpDesiderataParentsElevesResponsables", "Responsables"},
    {"FicImpDesiderataParentsElevesFacultative", "Facultative"},
    {"FicImpDesiderataParentsElevesSouhaitee", "Souhaitée"},
    {"FicImpDesiderataParentsElevesPrioritaire", "Prioritaire"},
    {"FicImpDesiderataProfesseurFac", "Fac"},
    {"FicImpDesiderataProfesseurSouh", "Souh"},
    {"FicImpDesiderataProfesseurPrio", "Prio"},
    {"FicImpDesiderataParentsElevesF", "F"},
    {"FicImpDesiderataParentsElevesS", "S"},
    {"FicImpDesiderataParentsElevesP", "P"},
    {"FicImpDesiderataProfesseurRencontre", "Rencontre"},
    {"FicAffDesideratasRencontreDesiderata", "Souhait"},
    {"FicAffDesideratasRencontrePasDe", "Pas de"},
    {"FicAffDesideratasRencontreRencontre", "rencontre"},
    {"WinConstMatiere", "Matière"},
    {"WinAffRencontreEt", "et"},
    {"WinImpressionDisposition", "Disposition"},
    {"FicImpDesiderataProfesseurHachurezLesZones",
     "Hachurez les zones horaires pendant lesquelles vous n'êtes pas disponible :"},
};

// Where each option lies from byte 1004.
constexpr std::size_t OAdresse = 0, OEnveloppe = 1, OSaisie = 2, ODateDeRetour = 3, ODateRetour = 4,
                      OMode = 12, OUneListe = 13, OTexteIntro = 14, OIntroduction = 15, OPasDeRencontre = 241,
                      OPrenomProf = 242, OProfPrincipal = 243, OLegendes = 244, OTailleLegende = 64,
                      ODesiderataProf = 500, Taille = 501;

void EcrireTexte(std::vector<std::uint8_t>& o, std::size_t debut, const std::string& texte, std::size_t capacite) {
  EcrireTexteOctets(o, debut, texte, capacite);
}

std::string LireTexte(const std::vector<std::uint8_t>& o, std::size_t debut, std::size_t capacite) {
  return LireTexteOctets(o, debut, capacite);
}

// The index is the legend's place everywhere: in TOptions::Legendes, in the slots of the options'
// bytes and in the older block of texts. Reordering the keys would give the default texts to the
// wrong legends.
const char* const ClesLegendes[4] = {
    "FicImpDesiderataParentsElevesLegendeFacultative", "FicImpDesiderataParentsElevesLegendeSouhaitee",
    "FicImpDesiderataParentsElevesLegendePriorite", "FicImpDesiderataParentsElevesLegendePasDeRencontre"};

// Number 0 stands for no parent: the name of the other one is then given alone.
std::string NomsDesResponsables(std::uint32_t r1, std::uint32_t r2) {
  if (r1 == 0 || r2 == 0) return WinResponsable::NomCompletResponsable(r1 == 0 ? r2 : r1);
  return WinResponsable::NomCompletResponsable(r1) + " et " + WinResponsable::NomCompletResponsable(r2);
}

// Unlike the title's names, these carry the civility, and two absent parents (0 and 0) give an
// empty text without any lookup.
std::string TexteResponsables(std::uint32_t r1, std::uint32_t r2) {
  if (r1 == 0 || r2 == 0) return r1 == 0 && r2 == 0 ? std::string() : WinResponsable::CiviliteEtNomResponsable(r1 == 0 ? r2 : r1);
  return WinResponsable::CiviliteEtNomResponsable(r1) + " " + Traduire("WinAffRencontreEt") + " " +
         WinResponsable::CiviliteEtNomResponsable(r2);
}

TLigneImpDesiderataParentsEleves Ligne(const char* genre) {
  TLigneImpDesiderataParentsEleves l;
  l.Genre = genre;
  return l;
}

// What one fill keeps: the rows, whether the headings repeat a title.
struct TRemplissage {
  // Held by reference, like ColonneTri: the structure must not outlive the call of Remplir that
  // creates it.
  TLignesImpDesiderataParentsEleves& Lignes;
  bool TitreRepete;
  const std::string& ColonneTri;

  // Takes two rows, the title and a blank one; with the two of Colonnes, a titled page has four
  // rows before its first meeting.
  void Titre(const std::string& texte, std::uint32_t eleve) {
    TLigneImpDesiderataParentsEleves t = Ligne("TListe");
    t.Texte = Coupe(texte + "   -   " + Traduire("WinConstEleve") + " : " + WinEleve::NomPrenomEleve(eleve), 255);
    t.Eleve = eleve;
    Lignes.Ajouter(std::move(t));
    Lignes.Ajouter();
  }
  void Colonnes() {
    Lignes.Ajouter(Ligne("TCol1"));
    Lignes.Ajouter(Ligne("TCol2"));
  }
  // To be called just before each meeting's row. It leaves the last three lines of a page unused:
  // with 40 lines, a row may still go in after 36 (36 + 3 < 40), but after 37 the page is
  // completed and the headings are written again. At a count that is a multiple of 40 the page is
  // already full, so only the headings are added. Without a page length there are no breaks.
  void Controle(std::uint32_t eleve) {
    const int parPage = Lignes.LignesParPage();
    if (parPage <= 0) return;
    const auto L = static_cast<std::uint32_t>(parPage);
    const std::uint32_t p = Lignes.Nombre() % L;
    if (p != 0 && p + 3 < L) return;
    if (p != 0) Lignes.CompleterPage();
    // A title carried over names both parents of the student.
    if (TitreRepete)
      Titre(NomsDesResponsables(WinResponsable::NumeroResponsable1DeLEleve(eleve),
                                WinResponsable::NumeroResponsable2DeLEleve(eleve)),
            eleve);
    Colonnes();
  }
  // One list of the students' meetings for the side (1, 2, 3).
  void Liste(const std::vector<std::uint32_t>& eleves, int cote, const std::string& titre) {
    // Starts the shared list afresh, so that meetings of an earlier list or sheet don't come back
    // in this one. The sort comes after all the students are added, which mixes their meetings
    // according to the sort column.
    ARe::CreerListeRencontres();
    for (const std::uint32_t e : eleves) ARe::AjouterRencontresDeLEleve(e, cote, false, false);
    ARe::TrierListeRencontres(ColonneTri);
    // A title needs at least one student, since it names the first; Remplir passes one only with a
    // list of exactly one student.
    if (!titre.empty()) Titre(titre, eleves.front());
    Colonnes();
    for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) {
      const TLigneRencontre& r = ARe::LigneRencontre(k);
      Controle(r.Eleve);
      TLigneImpDesiderataParentsEleves l = Ligne("Liste");
      l.Eleve = r.Eleve;
      l.Responsable1 = r.Responsable1;
      l.Responsable2 = r.Responsable2;
      l.Professeur = r.Professeur;
      l.Matiere = r.Matiere;
      l.Etat = r.Etat;
      l.VoeuParents = r.VoeuEleve;
      l.VoeuProfesseur = r.VoeuProfesseur;
      l.Texte = Coupe(TexteResponsables(r.Responsable1, r.Responsable2), 255);
      Lignes.Ajouter(std::move(l));
    }
    // Fills the page so that the next list opens at the top of its own, which the count in
    // Controle relies on.
    Lignes.CompleterPage();
  }
};

bool Separees(std::uint32_t eleve) { return WinResponsablesEleve::RencontresSepareesEleve(eleve); }

}  // namespace

// Writes a length byte, then the characters. The field takes capacite + 1 bytes, and when it would
// pass the end of o nothing is written at all. A longer text is cut at capacite bytes, and the
// bytes after a shorter one keep what they held. The length has to fit its byte, so capacite can't
// exceed 255.
void EcrireTexteOctets(std::vector<std::uint8_t>& o, std::size_t debut, const std::string& texte,
                       std::size_t capacite) {
  if (debut + capacite >= o.size()) return;
  const std::size_t n = std::min(texte.size(), capacite);
  o[debut] = static_cast<std::uint8_t>(n);
  std::memcpy(o.data() + debut + 1, texte.data(), n);
}

std::string LireTexteOctets(const std::vector<std::uint8_t>& o, std::size_t debut, std::size_t capacite) {
  if (debut + capacite >= o.size()) return std::string();
  // A stored length above the capacity is brought down to it, so a damaged byte can't make the
  // read run into the next field.
  const std::size_t n = std::min<std::size_t>(o[debut], capacite);
  return std::string(reinterpret_cast<const char*>(o.data() + debut + 1), n);
}

// Reads five fields of fixed size, the introduction then the four legends, each taking its full
// capacity plus one byte in the stream however short its text. The results are set only once all
// five are read: on a short stream the caller's texts stay as they were, though the stream has
// moved on.
bool LireTextesBloc(std::istream& flux, std::string& introduction, std::string (&legendes)[4]) {
  // A length byte and its characters, the length trusted up to the capacity.
  const auto texte = [&](std::size_t capacite, std::string& t) {
    std::vector<char> b(capacite + 1);
    flux.read(b.data(), static_cast<std::streamsize>(b.size()));
    if (static_cast<std::size_t>(flux.gcount()) != b.size()) return false;
    // The cast to unsigned matters: where char is signed, a length of 200 would otherwise become a
    // negative number, then a huge size, and always give the full capacity.
    t.assign(b.data() + 1, std::min<std::size_t>(static_cast<std::uint8_t>(b[0]), capacite));
    return true;
  };
  std::string lus[5];
  bool lu = texte(CapaciteIntroduction, lus[0]);
  for (std::size_t i = 0; i < 4 && lu; ++i) lu = texte(CapaciteLegende, lus[i + 1]);
  if (!lu) return false;
  introduction = lus[0];
  for (std::size_t i = 0; i < 4; ++i) legendes[i] = lus[i + 1];
  return true;
}

// Today, but no later than the end of the school year; an end date of 0 counts as not set and sets
// no limit.
TDateTime DateRetourParDefaut() {
  const TDateTime aujourdhui = Date();
  const TDateTime fin = WinPreference::InfosBaseCourante().DateFinAnnee;
  return fin != 0 && aujourdhui > fin ? fin : aujourdhui;
}

TOptions OptionsParDefaut() {
  TOptions o;
  o.DateRetour = DateRetourParDefaut();
  o.Introduction = Coupe(Traduire("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"), CapaciteIntroduction);
  for (int i = 0; i < 4; ++i) o.Legendes[i] = Coupe(Traduire(ClesLegendes[i]), CapaciteLegende);
  return o;
}

// The inverse of OptionsDesOctets, at the same offsets: a field added to one must be added to the
// other. The result has Taille (501) bytes whatever the options, and the ends of short texts are
// zeros.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  const auto b = [](bool x) { return static_cast<std::uint8_t>(x ? 1 : 0); };
  v[OAdresse] = b(o.AdresseDesParents);
  v[OEnveloppe] = b(o.EnveloppeAFenetre);
  v[OSaisie] = b(o.SaisieIndisponibilites);
  v[ODateDeRetour] = b(o.DateDeRetour);
  // Little-endian, as every record of the base.
  std::uint64_t bits = 0;
  // The date's bits are copied as they are, not converted to an integer, which would lose the time
  // of day. TDateTime must therefore be 8 bytes long, and the shifts below fix the byte order
  // whatever the machine's.
  std::memcpy(&bits, &o.DateRetour, sizeof bits);
  for (std::size_t i = 0; i < 8; ++i) v[ODateRetour + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  v[OMode] = b(o.ModeDesiderata);
  v[OUneListe] = b(o.UneListeParEleve);
  v[OTexteIntro] = b(o.TexteIntroduction);
  EcrireTexte(v, OIntroduction, o.Introduction, CapaciteIntroduction);
  v[OPasDeRencontre] = b(o.PasDeRencontre);
  v[OPrenomProf] = b(o.PrenomProf);
  v[OProfPrincipal] = b(o.NomProfPrincipal);
  // A slot of 64 bytes is a length byte and 63 characters at most. The fourth starts at 244 + 3 *
  // 64 = 436 and ends at 499, just before ODesiderataProf at 500; a larger capacity would write
  // over the next field.
  for (std::size_t i = 0; i < 4; ++i) EcrireTexte(v, OLegendes + i * OTailleLegende, o.Legendes[i], CapaciteLegende);
  v[ODesiderataProf] = b(o.DesiderataProf);
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets) {
  std::vector<std::uint8_t> v = octets;
  // Fewer bytes than Taille are completed with zeros, which read as false options, empty texts and
  // a zero date; extra bytes are ignored. The offsets below are all valid only after this line.
  v.resize(Taille, 0);
  TOptions o;
  o.AdresseDesParents = v[OAdresse] != 0;
  o.EnveloppeAFenetre = v[OEnveloppe] != 0;
  o.SaisieIndisponibilites = v[OSaisie] != 0;
  o.DateDeRetour = v[ODateDeRetour] != 0;
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8; ++i) bits |= std::uint64_t{v[ODateRetour + i]} << (8 * i);
  std::memcpy(&o.DateRetour, &bits, sizeof bits);
  o.ModeDesiderata = v[OMode] != 0;
  o.UneListeParEleve = v[OUneListe] != 0;
  o.TexteIntroduction = v[OTexteIntro] != 0;
  o.Introduction = LireTexte(v, OIntroduction, CapaciteIntroduction);
  o.PasDeRencontre = v[OPasDeRencontre] != 0;
  o.PrenomProf = v[OPrenomProf] != 0;
  o.NomProfPrincipal = v[OProfPrincipal] != 0;
  for (std::size_t i = 0; i < 4; ++i) o.Legendes[i] = LireTexte(v, OLegendes + i * OTailleLegende, CapaciteLegende);
  o.DesiderataProf = v[ODesiderataProf] != 0;
  return o;
}

// Only for bytes in the older layout, where 15, 16 and 17 hold options; in the current one, 15 is
// the length of the introduction. The texts weren't among these bytes, so the caller gives them.
TOptions OptionsDesOctetsAnciens(const std::vector<std::uint8_t>& octets, const std::string& introduction,
                                 const std::string (&legendes)[4]) {
  std::vector<std::uint8_t> v = octets;
  v.resize(Taille, 0);
  // The four options from their older places to the current ones.
  const std::uint8_t pasDeRencontre = v[15], prenom = v[16], principal = v[17];
  v[OPasDeRencontre] = pasDeRencontre;
  v[OPrenomProf] = prenom;
  v[OProfPrincipal] = principal;
  v[ODesiderataProf] = 0;
  TOptions o = OptionsDesOctets(v);
  // Replaces what OptionsDesOctets made of bytes 15 and up, which in the older layout are not a
  // text. The legends are replaced for the same reason.
  o.Introduction = Coupe(introduction, CapaciteIntroduction);
  for (std::size_t i = 0; i < 4; ++i) o.Legendes[i] = Coupe(legendes[i], CapaciteLegende);
  return o;
}

bool LireParametresImpression(std::istream* flux, const TypeVersion& version) {
  if (!flux || Version::EstAnterieure(version, {11, 0, 4}) || !Version::EstAnterieure(version, {12, 0, 0, 0}))
    return flux != nullptr;
  const TOptions defauts = OptionsParDefaut();
  std::string introduction = defauts.Introduction;
  std::string legendes[4];
  for (std::size_t i = 0; i < 4; ++i) legendes[i] = defauts.Legendes[i];
  // A failed read doesn't stop the conversion: the records are still rewritten, with the default
  // texts, and the failure is told by the result.
  const bool lu = LireTextesBloc(*flux, introduction, legendes);
  // The records' options begin with their second block (byte 1004).
  for (const std::int32_t numero : {NumeroImpressionListe, NumeroImpressionFiche}) {
    WinImpression::TArticleParametres a{};
    // A record that can't be read is passed over, and the other one is still converted.
    if (!WinImpression::LireParametres(numero, a)) continue;
    const std::vector<std::uint8_t> anciens(a.Bloc2.begin(), a.Bloc2.end());
    const std::vector<std::uint8_t> o = OctetsOptions(OptionsDesOctetsAnciens(anciens, introduction, legendes));
    // Replaces the first 501 bytes of the block, which must be at least that long; those after
    // them go back as they were read.
    std::copy(o.begin(), o.end(), a.Bloc2.begin());
    WinImpression::EcrireParametres(a);
  }
  return lu;
}

// The window layout needs an address to show through the window and a portrait page; the option
// alone isn't enough.
bool EnveloppeAFenetre(const TOptions& o, bool portrait) {
  return o.EnveloppeAFenetre && o.AdresseDesParents && portrait;
}

// The rows kept at the top of a sheet's first page. For a window envelope, 60 lines and an
// introduction of 3 give 60 / 3 + 4 + (3 + 1) = 28. Otherwise the address block grows with the
// children but never goes below 5: with a return date and no introduction, 2 children give 5 + 7 =
// 12 rows and 4 give 7 + 7 = 14.
int HauteurEntete(const TOptions& o, bool fenetre, int lignesIntroduction, int lignesParPage, int eleves) {
  const int introduction = o.TexteIntroduction ? lignesIntroduction + 1 : 0;
  if (fenetre) return lignesParPage / 3 + 4 + introduction;
  const int adresse = o.AdresseDesParents ? std::max(eleves + 2 + (o.DateDeRetour ? 1 : 0), 5) : 0;
  return adresse + 7 + introduction;
}

bool EstProfPrincipal(std::uint32_t professeur, std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  // Teacher 0 is ruled out first, as it would match a class whose main teacher field is 0. An
  // unknown class gives false.
  return c && professeur != 0 && (c->ProfPrincipal == professeur || c->ProfPrincipal2 == professeur);
}

// With 60 lines of height 35 and the page at 41, one child leaves 17 lines, 595 and too little;
// several children leave 18, 630 and enough. At position 0 the answer is no, so that the caller
// opens the page with its running head first.
bool PlacePourGrille(int lignesParPage, int position, bool plusieurs, double hauteurLigne) {
  // The two blank lines written before the grid are not its room.
  const int lignes = lignesParPage - position - 2 + (plusieurs ? 1 : 0);
  return position != 0 && lignes * hauteurLigne >= 600;
}

namespace {

bool DansLaSession(std::uint32_t eleve) {
  return WinRencontre::ParcourirRencontresDeLEleveDansLaSession(WinSessionRencontre::SessionRencontreCourante(),
                                                                eleve, [] { return true; });
}

// The meetings of the student that the sheet lists: those of its parent when
// the parents meet apart, else all of them.
std::vector<TLigneRencontre> RencontresDeLaFiche(std::uint32_t eleve, std::uint32_t responsable, int cote,
                                                 const std::string& colonneTri) {
  int parent = 3;
  // The side is worked out again for each child, because the same parent can be the first one for
  // one child and the second for another.
  if (cote != 3) parent = WinResponsable::NumeroResponsable1DeLEleve(eleve) == responsable ? 1 : 2;
  ARe::CreerListeRencontres();
  ARe::AjouterRencontresDeLEleve(eleve, parent, false, false);
  ARe::TrierListeRencontres(colonneTri);
  // Copied out because the next child's call empties and refills the shared list.
  std::vector<TLigneRencontre> v;
  for (std::size_t k = 0; k < ARe::NombreLignesRencontres(); ++k) v.push_back(ARe::LigneRencontre(k));
  return v;
}

// The sheet of the parent: his children with that other parent who take
// part in the session.
TFicheResponsable Fiche(std::uint32_t g, std::uint32_t o, int cote, bool rappel, const std::string& colonneTri) {
  TFicheResponsable f;
  f.Responsable = g;
  f.Autre = o;
  f.Cote = cote;
  f.Rappel = rappel;
  std::vector<std::uint32_t> enfants;
  // The walk only gathers the numbers, returning false to go on to the next record; the lookups on
  // each child come once it is over.
  WinResponsablesEleve::ParcourirResponsablesElevesDuResponsable(g, [&] {
    const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
    enfants.push_back(r.Eleve);
    return false;
  });
  std::sort(enfants.begin(), enfants.end());
  enfants.erase(std::unique(enfants.begin(), enfants.end()), enfants.end());
  struct TEnfant {
    std::uint32_t Eleve;
    std::vector<TLigneRencontre> Rencontres;
  };
  std::vector<TEnfant> liste;
  for (const std::uint32_t e : enfants) {
    if (!DansLaSession(e)) continue;
    // Counted before the test on the other parent, so it can exceed the size of Eleves: of three
    // children in the session, two of them with this other parent, it is 3 while two tables are
    // printed. The grid's row carries this count.
    ++f.ElevesDuResponsable;
    const std::uint32_t r1 = WinResponsable::NumeroResponsable1DeLEleve(e),
                        r2 = WinResponsable::NumeroResponsable2DeLEleve(e);
    // The two parents may be recorded in either order. An absent other parent is 0 and matches
    // only children who have no other parent either.
    if (!((r1 == g && r2 == o) || (r1 == o && r2 == g))) continue;
    liste.push_back({e, RencontresDeLaFiche(e, g, cote, colonneTri)});
  }
  // The tables are printed in pairs, each as tall as its longer one, so close lengths side by side
  // save rows: 8, 3 and 7 meetings take 8 + 7 = 15 rows unsorted, but 8 + 3 = 11 once sorted as 8,
  // 7, 3. Equal lengths stay in order of student number.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const TEnfant& a, const TEnfant& b) { return a.Rencontres.size() > b.Rencontres.size(); });
  for (TEnfant& e : liste) {
    for (const TLigneRencontre& r : e.Rencontres)
      if (EstProfPrincipal(r.Professeur, r.Classe)) f.AvecProfPrincipal = true;
    f.Eleves.push_back(e.Eleve);
    // Eleves and Rencontres go together by index; e.Rencontres is emptied here, so the search for
    // a main teacher has to come before.
    f.Rencontres.push_back(std::move(e.Rencontres));
  }
  return f;
}

// The rows of one sheet, from the top of a page.
void LignesDeLaFiche(TLignesImpDesiderataParentsEleves& lignes, const TFicheResponsable& f, int numero,
                     std::uint32_t eleve, const TOptions& o, const TMiseEnPageFiche& m) {
  const int L = lignes.LignesParPage();
  const std::uint32_t debut = lignes.Nombre();
  const int k = static_cast<int>(f.Eleves.size());
  // The number of rows already on the current page; 0 means that the next row opens a page.
  const auto position = [&] { return L > 0 ? static_cast<int>(lignes.Nombre() % static_cast<std::uint32_t>(L)) : 0; };
  int page = 0;
  const auto entete = [&] {
    TLigneImpDesiderataParentsEleves e;
    e.Genre = "Entete";
    e.Texte = Coupe(WinResponsable::NomCompletResponsable(f.Responsable), 255);
    e.Eleve = eleve;
    e.Responsable1 = f.Responsable;
    e.Responsable2 = f.Autre;
    e.Cote = f.Cote;
    e.PageFiche = ++page;
    e.Fiche = numero;
    lignes.Ajouter(std::move(e));
  };
  entete();
  const int H = HauteurEntete(o, m.Fenetre, m.LignesIntroduction, L, k);
  // Rows are numbered from 1, so debut + 1 is the heading just added. Blank rows then fill its
  // height, stopping early if the page ends first.
  lignes[debut + 1].HauteurEntete = H;
  while (position() != 0 && position() < H) lignes.Ajouter();
  // The legend is never cut by a page's end, and every page of the sheet
  // opens on its running head.
  const int lignesLegende = 1 + (o.PasDeRencontre ? 1 : 0) + (f.Rappel ? 1 : 0) + 6;
  if (position() == 0 || (L > 0 && L - position() < lignesLegende)) {
    lignes.CompleterPage();
    entete();
  }
  TLigneImpDesiderataParentsEleves legende;
  legende.Genre = "Legende";
  legende.Rappel = f.Rappel ? 1 : 0;
  legende.Nombre = k;
  legende.Cote = f.Cote;
  legende.Fiche = numero;
  lignes.Ajouter(std::move(legende));
  // With the legend's own row, this must add up to lignesLegende above. Both options on make 1 + 1
  // + 1 + 6 = 9 rows: on a page of 60 the legend still goes in at 51, but at 52 it moves to the
  // next page.
  lignes.AjouterBlancs(static_cast<std::uint32_t>((o.PasDeRencontre ? 1 : 0) + (f.Rappel ? 1 : 0) + 6));
  const int marge = k >= 2 ? 4 : 2;
  // One row stands for two tables side by side: Nombre is the index of the left child, and the
  // right one, if there is one, is the next. Children with 7 and 5 meetings take 7 + 4 + 1 = 12
  // rows.
  for (int i = 0; i < k; i += 2) {
    int m2 = static_cast<int>(f.Rencontres[static_cast<std::size_t>(i)].size());
    if (i + 1 < k) m2 = std::max(m2, static_cast<int>(f.Rencontres[static_cast<std::size_t>(i + 1)].size()));
    // The table's own row counts: a table never runs past the page's end.
    const int besoin = m2 + marge + 1;
    if (position() == 0 || (L > 0 && L - position() < besoin)) {
      lignes.CompleterPage();
      entete();
    }
    TLigneImpDesiderataParentsEleves t;
    t.Genre = "Fiche";
    t.Nombre = i;
    t.Cote = f.Cote;
    t.Responsable1 = f.Responsable;
    t.Responsable2 = f.Autre;
    t.Fiche = numero;
    lignes.Ajouter(std::move(t));
    lignes.AjouterBlancs(static_cast<std::uint32_t>(m2 + marge));
  }
  if (o.SaisieIndisponibilites) {
    // The grid has a single row of its own; the blanks that complete the page at the end of the
    // sheet are its room, which is why it comes last.
    if (PlacePourGrille(L, position(), k >= 2, m.HauteurLigne)) {
      lignes.AjouterBlancs(2);
    } else {
      lignes.CompleterPage();
      entete();
    }
    TLigneImpDesiderataParentsEleves g;
    g.Genre = "Grille";
    g.Texte = Traduire("FicImpDesiderataProfesseurHachurezLesZones");
    g.Nombre = f.ElevesDuResponsable;
    g.Fiche = numero;
    lignes.Ajouter(std::move(g));
  }
  // The number of pages is known only now that the last heading is written, so the sheet's
  // headings are gone through again to receive it.
  for (std::uint32_t n = debut + 1; n <= lignes.Nombre(); ++n)
    if (lignes[n].Genre == "Entete") lignes[n].PagesFiche = page;
  lignes.CompleterPage();
}

}  // namespace

// Gives each summoned parent one sheet, at the first student in the choice where he is met. With
// two summoned parents and two children of theirs, the first child brings sheets 0 and 1 and the
// second none, since Fiche has already gathered both children.
std::vector<TFicheResponsable> RemplirFiches(TLignesImpDesiderataParentsEleves& lignes,
                                             const std::vector<std::uint32_t>& eleves, const TOptions& o,
                                             const TMiseEnPageFiche& m, const std::string& colonneTri) {
  std::vector<TFicheResponsable> fiches;
  std::vector<std::uint32_t> servis;
  for (const std::uint32_t e : eleves) {
    const std::uint32_t r[2] = {WinResponsable::NumeroResponsable1DeLEleve(e),
                                WinResponsable::NumeroResponsable2DeLEleve(e)};
    const bool convoque[2] = {WinResponsablesEleve::Responsable1ConvoqueEleve(e),
                              WinResponsablesEleve::Responsable2ConvoqueEleve(e)};
    // Meeting apart has a meaning only with two known parents; otherwise the sheet takes side 3,
    // all the meetings.
    const bool separees = Separees(e) && r[0] != 0 && r[1] != 0;
    for (int i = 0; i < 2; ++i) {
      const std::uint32_t g = r[i], autre = r[1 - i];
      if (g == 0 || !convoque[i] || std::find(servis.begin(), servis.end(), g) != servis.end()) continue;
      servis.push_back(g);
      // Set when the other parent is summoned to the same meetings, and so gets a sheet too; it
      // adds a row to the legend.
      const bool rappel = !separees && autre != 0 && convoque[1 - i];
      TFicheResponsable f = Fiche(g, autre, separees ? i + 1 : 3, rappel, colonneTri);
      // The sheet's number is its index in the result, so its rows have to be written before it is
      // added to fiches.
      LignesDeLaFiche(lignes, f, static_cast<int>(fiches.size()), e, o, m);
      fiches.push_back(std::move(f));
    }
  }
  return fiches;
}

// For a choice that isn't empty, true exactly when Remplir writes its lists without a title; the
// two conditions have to change together. An empty choice gives false.
bool PlusieursResponsables(const std::vector<std::uint32_t>& eleves, bool uneListeParEleve) {
  return !uneListeParEleve && (eleves.size() >= 2 || (eleves.size() == 1 && Separees(eleves.front())));
}

void Remplir(TLignesImpDesiderataParentsEleves& lignes, const std::vector<std::uint32_t>& eleves,
             bool uneListeParEleve, const std::string& colonneTri) {
  TRemplissage r{lignes, uneListeParEleve || eleves.size() == 1, colonneTri};
  std::vector<std::uint32_t> ensemble;
  for (const std::uint32_t e : eleves) {
    const std::uint32_t r1 = WinResponsable::NumeroResponsable1DeLEleve(e),
                        r2 = WinResponsable::NumeroResponsable2DeLEleve(e);
    const bool separees = Separees(e);
    if (uneListeParEleve || (eleves.size() == 1 && !separees)) {
      if (separees) {
        // With a single known parent there is nothing to split, and his list takes all the
        // meetings (side 3). A parent who isn't summoned gets no list.
        const bool deux = r1 != 0 && r2 != 0;
        if (r1 != 0 && WinResponsablesEleve::Responsable1ConvoqueEleve(e))
          r.Liste({e}, deux ? 1 : 3, WinResponsable::NomCompletResponsable(r1));
        if (r2 != 0 && WinResponsablesEleve::Responsable2ConvoqueEleve(e))
          r.Liste({e}, deux ? 2 : 3, WinResponsable::NomCompletResponsable(r2));
      } else {
        r.Liste({e}, 3, NomsDesResponsables(r1, r2));
      }
    } else if (eleves.size() == 1) {
      r.Liste({e}, 3, std::string());
    } else {
      ensemble.push_back(e);
    }
  }
  // Without this test, an empty choice would still print a page of headings.
  if (!ensemble.empty()) r.Liste(ensemble, 3, std::string());
}

// The form is chosen from the third level's title alone, whatever niveau is, so the three columns
// are always written alike: if "Prioritaire" is too wide but "Prio." fits, they read "Fac.",
// "Souh." and "Prio."; failing that, single letters. A niveau outside 0 to 2 is brought to the
// nearest one.
std::string TitreNiveau(int niveau, const std::function<bool(const std::string&)>& tient) {
  static const char* const longs[] = {"FicImpDesiderataParentsElevesFacultative",
                                      "FicImpDesiderataParentsElevesSouhaitee",
                                      "FicImpDesiderataParentsElevesPrioritaire"};
  static const char* const courts[] = {"FicImpDesiderataProfesseurFac", "FicImpDesiderataProfesseurSouh",
                                       "FicImpDesiderataProfesseurPrio"};
  static const char* const lettres[] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                        "FicImpDesiderataParentsElevesP"};
  const auto n = static_cast<std::size_t>(std::clamp(niveau, 0, 2));
  if (tient(Traduire(longs[2]))) return Traduire(longs[n]);
  if (tient(Traduire(courts[2]) + ".")) return Traduire(courts[n]) + ".";
  return Traduire(lettres[n]);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The block the print settings' chain reads after the teachers' wishes':
  // never written again, nothing of it kept outside the two records.
  WinImpression::TRoutinesBloc r = WinImpression::RoutinesBlocBrut(WinImpression::TBloc::VoeuxParents);
  // Only these two routines are changed, on a copy of the block's present ones, so any others it
  // has are handed back as they were.
  r.Lire = &LireParametresImpression;
  r.Reinitialiser = [](bool) {};
  WinImpression::DefinirBloc(WinImpression::TBloc::VoeuxParents, std::move(r));
}

}  // namespace WinImpDesiderataParentsEleves
}  // namespace zem
