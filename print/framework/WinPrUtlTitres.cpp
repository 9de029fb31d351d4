/*
 * Builds the text around a timetable or planning grid: day and resource headings, the page title,
 * and the labels and hour lines of the axis of places. The naming helpers read the current record
 * of a resource table, so a caller positions the table first; where a helper has to move a table
 * itself, a scope guard puts the position back. Text is measured on the destination canvas with
 * the font set on the printer canvas, which is why a routine sets a height before it measures or
 * shrinks a label. The grid's coordinates, cell sizes and print options are shared namespace state
 * that must be filled before the title or an axis is drawn. The title and axis writers leave the
 * font plain and at HauteurTexte for whatever is drawn next.
 */
#include "print/framework/WinPrUtlTitres.h"

#include <algorithm>
#include <cmath>

#include "app/noyau/WinAffichage.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinPrUtl {

namespace {

// Each key is paired with its French text, and InitialiserTitres has to register the table before
// a heading is asked for. A key must be spelled here exactly as at its use, including the
// lower-case t of WinPrutlLISTEDERESSOURCES.
const Traduction::TTexte TextesTitres[] = {
    {"WinPrUtlDIMANCHE", "DIMANCHE"},
    {"WinPrUtlLUNDI", "LUNDI"},
    {"WinPrUtlMARDI", "MARDI"},
    {"WinPrUtlMERCREDI", "MERCREDI"},
    {"WinPrUtlJEUDI", "JEUDI"},
    {"WinPrUtlVENDREDI", "VENDREDI"},
    {"WinPrUtlSAMEDI", "SAMEDI"},
    {"WinPrUtlPROFESSEURS", "PROFESSEURS"},
    {"WinPrUtlGROUPES", "GROUPES"},
    {"WinPrUtlCLASSES", "CLASSES"},
    {"WinPrUtlPARTIES", "PARTIES DE CLASSES"},
    {"WinPrUtlSALLES", "SALLES"},
    {"WinPrutlLISTEDERESSOURCES", "LISTE DES RESSOURCES"},
    {"WinPrUtlPLANNINGDES", "PLANNING DES"},
    {"WinPrUtlDUMaj", "DU"},
    {"WinPrUtlProfesseurs_principaux", "Professeurs principaux"},
    {"WinPrUtlProfesseur_principal", "Professeur principal"},
    {"WinPrUtlde", "de"},
    {"WinPrUtlDu", "Du"},
    {"WinPrUtlAu", "Au"},
};

// Sunday comes first because NomJourDIndice reads this with the weekday number minus one, 1 being
// Sunday: Wednesday, day 4, takes entry 3.
constexpr const char* ClesJours[] = {"WinPrUtlDIMANCHE", "WinPrUtlLUNDI",    "WinPrUtlMARDI",
                                     "WinPrUtlMERCREDI", "WinPrUtlJEUDI",    "WinPrUtlVENDREDI",
                                     "WinPrUtlSAMEDI"};
// TitreGenre indexes this directly with the genre, so the order must follow the genre values and a
// new genre needs its entry at the same rank.
constexpr const char* ClesGenres[] = {"WinPrUtlPROFESSEURS", "WinPrUtlGROUPES", "WinPrUtlCLASSES",
                                      "WinPrUtlPARTIES", "WinPrUtlSALLES"};

// Widths and heights are asked of this destination, while fonts and pens are set on Toile below.
TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }
TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }

const TypeInfosBase& Base() { return WinPreference::InfosBaseCourante(); }

// The index counts from the first day of the base's week, not from Sunday. One outside 0 to 6
// counts as not worked, so callers may pass the 7 that IndiceOuvre returns for none.
bool Ouvre(std::int32_t indice) {
  return indice >= 0 && indice < 7 && Base().JoursOuvres[indice] != 0;
}

// The index of the n-th worked day (from 1); 7 when there is none.
std::int32_t IndiceOuvre(std::int32_t n) {
  // n goes down on worked days alone, because && skips the decrement for the others. With indexes
  // 0, 1 and 3 worked, n = 3 reaches zero at index 3. An n of 0 or less does not enter the loop.
  for (std::int32_t i = 0; i < 7 && n >= 1; ++i)
    if (Ouvre(i) && --n == 0) return i;
  return 7;
}

std::int32_t OuvresEntre(std::int32_t premier, std::int32_t dernier) {
  std::int32_t n = 0;
  // Both ends are clamped to the week, so a last index of -1 gives an empty loop and 0, and one
  // beyond 6 counts the whole week.
  for (std::int32_t i = std::max(premier, 0); i <= std::min(dernier, 6); ++i) n += Ouvre(i) ? 1 : 0;
  return n;
}

// The table's position put back at the end of a scope, whatever the table.
struct TGardeTable {
  // A genre beyond GenreSalle has no table here: the pointer stays null, and both the saving and
  // the restoring are skipped.
  explicit TGardeTable(std::uint8_t genre)
      : table_(genre <= GenreSalle ? WinRessource::TableRessource(static_cast<TGenreRessource>(genre))
                                   : nullptr) {
    if (table_) Xi::SauverPosition(table_);
  }
  ~TGardeTable() {
    if (table_) Xi::RestaurerPosition(table_);
  }
  // A copy would restore the same saved position a second time, hence no copying.
  TGardeTable(const TGardeTable&) = delete;
  TGardeTable& operator=(const TGardeTable&) = delete;

 private:
  void* table_;
};

// Number 0 stands for no resource and fails without moving the table. After a failure the caller
// must not read the current record as if it were the one asked for.
bool AllerALaRessource(std::uint8_t genre, std::uint32_t numero) {
  if (genre > GenreSalle) return false;
  TUniteTable* unite = WinRessource::UniteRessource(static_cast<TGenreRessource>(genre));
  return unite && numero != 0 && unite->AllerA(numero);
}

// The plain name of the current record of the genre's table.
std::string NomCourant(std::uint8_t genre) {
  // A part has no plain name field read here; its label comes from its own routine, with 0 for the
  // form without the class, as in NomRessourceImprime.
  switch (genre) {
    case GenreProfesseur: return WinProfesseur::Unite().ValeurCourante(&TProfesseur::Nom);
    case GenreGroupe: return WinGroupe::Unite().ValeurCourante(&TGroupe::Nom);
    case GenreClasse: return WinClasse::Unite().ValeurCourante(&TClasse::Nom);
    case GenrePartie: return WinPartieDeClasse::LibellePartieDeClasseCourante(0);
    case GenreSalle: return WinSalle::Unite().ValeurCourante(&TSalle::Nom);
    default: return std::string();
  }
}

// " [n]" for a room of several occurrences (the current room).
std::string Occurrences(bool blancDevant) {
  // A room with 3 occurrences gives " [3]" or "[3]", while 1 or less gives nothing, so an ordinary
  // room's name stays bare.
  const std::int32_t n = WinSalle::Unite().ValeurCourante(&TSalle::NombreDOccurences);
  if (n <= 1) return std::string();
  return (blancDevant ? " [" : "[") + std::to_string(n) + "]";
}

bool Civilites() { return Services.CivilitesAvantNoms && Services.CivilitesAvantNoms(); }

// Whether the print in force names teachers by their abbreviations.
bool AvecAbreviations() {
  // Without the hook, names are printed in full. Types 1 and 2 obey Option1 in both kinds of
  // display, whereas type 3 with Option2 counts outside a planning only.
  if (!Services.AbreviationsImpression) return false;
  const bool planning = WinAffichage::EtatAffichages.Planning;
  const TAbreviationsImpression a = Services.AbreviationsImpression(planning);
  const bool type12 = a.Type == 1 || a.Type == 2;
  if (planning) return type12 && a.Option1;
  return (type12 && a.Option1) || (a.Type == 3 && a.Option2);
}

// The text cut with its suffix to the width; a width of 0 or less empties
// it; a text with nothing left before the suffix is left as it was.
void TronquerAvecSuffixe(std::string& texte, const std::string& suffixe, std::int32_t largeur) {
  if (largeur <= 0) {
    texte.clear();
    return;
  }
  // A text that fits exactly is kept whole, without the suffix.
  if (Dest().TextWidth(texte) <= largeur) return;
  std::string t = texte;
  while (!t.empty()) {
    t.pop_back();
    // The suffix is measured with what remains, since it takes room too. The last try is the
    // suffix alone; when even that is not narrower than the width, the loop ends with the text
    // untouched.
    if (Dest().TextWidth(t + suffixe) < largeur) {
      texte = t + suffixe;
      return;
    }
  }
}

// The data work group shows its occupation display.
bool OngletOccupation() {
  constexpr std::uint8_t GroupeDesDonnees = 3, AffichageOccupation = 2;
  return WinAffichage::GroupeDeTravailCourant == GroupeDesDonnees &&
         WinAffichage::NumeroAffichageCourant == AffichageOccupation;
}

bool SurOngletEleves() {
  constexpr std::uint8_t GroupeDesDonnees = 3, Eleves = 3;
  return WinAffichage::GroupeDeTravailCourant == GroupeDesDonnees &&
         WinAffichage::OngletCourant == Eleves;
}

// The classes the current teacher leads, in name order.
std::string ClassesDuProfesseurPrincipal() {
  std::string texte;
  // The walk moves the class table, so the caller's class is put back when the function returns.
  TGardeTable garde(GenreClasse);
  WinClasse::ParcourirClassesDuProfesseurPrincipalCourant([&texte] {
    if (!texte.empty()) texte += ", ";
    texte += WinClasse::Unite().ValeurCourante(&TClasse::Nom);
    // Returning false lets the walk go on, so that a teacher who leads several classes gets them
    // all, separated by commas.
    return false;
  });
  return texte;
}

// " - period (Du dd/mm/yy Au dd/mm/yy)" of the current printed period.
std::string TexteDatesPeriode() {
  // Without a printed-periods table or a current record in it there is nothing to describe, and
  // the title stays as it is.
  if (!TablePeriodesImprimees || Xi::NumeroCourant(TablePeriodesImprimees) == 0) return {};
  const TPeriodeImprimee& p = *TablePeriodesImprimees;
  std::string debut, fin;
  const int premiere = TMethodesDomaine::PremiereSemaine(p.Semaines);
  const int derniere = TMethodesDomaine::DerniereSemaine(p.Semaines);
  // A period without any week has no dates: the two date texts stay empty, but its name and the
  // words around them are still written.
  if (premiere != 0) {
    const TDateTime an = Base().DateDebutAnnee;
    // Week n starts 7 * (n - 1) days after the start of the year and ends 6 days later. For weeks
    // 3 to 10 the dates are the start plus 14 days and the start plus 69 days.
    debut = FormatDateTime("dd/mm/yy", an + 7.0 * (premiere - 1));
    fin = FormatDateTime("dd/mm/yy", an + 7.0 * (derniere - 1) + 6);
  }
  return " - " + p.Libelle.str() + " (" + Traduction::Traduire("WinPrUtlDu") + " " + debut + " " +
         Traduction::Traduire("WinPrUtlAu") + " " + fin + ")";
}

void Gras(bool gras, bool souligne = false) {
  Toile().Font.setBold(gras);
  Toile().Font.setUnderline(souligne);
}

// Shrunk with ReduirePoliceTitre to the width, then cut with ".".
void AjusterTitre(std::string& texte, std::int32_t largeur, std::int32_t hauteur) {
  // The height is set before shrinking, so that the size left by an earlier text does not count.
  // Cutting is the last resort, when shrinking reports that the title still does not fit.
  DefinirHauteurPolice(hauteur);
  if (!ReduirePoliceTitre(largeur, texte, hauteur)) TronquerAvecSuffixe(texte, ".", largeur);
}

// ---- The place axis

const THorairePlace* Horaire(bool debut, std::int32_t place) {
  // The start and end times are two lists indexed by place. A place outside the list gives null,
  // which Heure turns into an empty text and Affichee into false.
  const auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::vector<THorairePlace>& h = debut ? donnees.Horaires1 : donnees.Horaires2;
  if (place < 0 || static_cast<std::size_t>(place) >= h.size()) return nullptr;
  return &h[static_cast<std::size_t>(place)];
}
std::string Heure(bool debut, std::int32_t place) {
  // When the hook is set, the base's times are ignored altogether, even for a place to which it
  // gives an empty text.
  if (HorairesAxe.Heure) return HorairesAxe.Heure(debut, place);
  const THorairePlace* h = Horaire(debut, place);
  return h ? h->Heure.str() : std::string();
}
bool Affichee(bool debut, std::int32_t place) {
  if (HorairesAxe.Heure) return !HorairesAxe.Heure(debut, place).empty();
  const THorairePlace* h = Horaire(debut, place);
  return h && h->AfficheImpression != 0;
}

const TypeGeometrieGrille& Grille() { return WinPreference::DimensionsGrille(NetBase::BaseCourante, 0); }
std::int32_t PlacesParHeure() {
  // The result is at least 1 because the axes divide by it and take remainders with it.
  if (HorairesAxe.PlacesParHeure > 0) return HorairesAxe.PlacesParHeure;
  return std::max(Grille().PlacesParHeure, 1);
}

// The axis labels must not be taller than either the grid's text or the title.
std::int32_t HauteurAxe() { return std::min(HauteurTexte, HauteurTitre); }

// The line of an hour boundary across the grid: down from y to BasGrille
// (or HautGrille) horizontally, from x to DroiteGrille (or GaucheGrille)
// vertically.
void LigneHoraire(bool horizontal, std::int32_t position, std::int32_t depuis) {
  if (horizontal) {
    DeplacerA(position, depuis);
    TracerLigneVers(position, TraitsHorairesSurGrille ? BasGrille : HautGrille);
  } else {
    DeplacerA(depuis, position);
    TracerLigneVers(TraitsHorairesSurGrille ? DroiteGrille : GaucheGrille, position);
  }
}

// A label fitted to the axis's room: the width of the label column
// vertically (and the cell's height), the width given horizontally.
void AjusterLibelle(bool horizontal, const std::string& texte, std::int32_t largeur,
                    std::int32_t hauteurCase) {
  // Each label starts again from the full axis height; otherwise one long label would leave all
  // those after it small.
  DefinirHauteurPolice(HauteurAxe());
  if (horizontal) {
    ReduirePoliceALaLargeur(texte, largeur);
  } else {
    LimiterPoliceALaHauteur(texte, hauteurCase);
    ReduirePoliceALaLargeur(texte, GaucheGrille - XLibellesLignes);
  }
}

// The axis routines shrink the font and may set it bold or underlined; this gives the grid's own
// text its usual state back.
void FinAxe() {
  Gras(false);
  DefinirHauteurPolice(HauteurTexte);
}

}  // namespace

// Both masks start as true, so the principal-teacher lines stay out of the titles until a print
// form asks for them.
void InitialiserTitres() {
  Traduction::AjouterTextes(TextesTitres);
  MasquerProfPrincipal = MasquerProfsPrincipauxClasse = true;
  PartieAvecClasse = TraitsHorairesSurGrille = SansJoursNonOuvres = false;
  JoursImprimes = {};
  AvecDatesPeriode = TitresColonnesPlanning = false;
  AbsentDuBloc = RemplacantDuBloc = 0;
  HorairesAxe = {};
  DernierTitre.clear();
}

void NomJourDIndice(std::int32_t Jour, std::string& Texte) {
  // A day not worked leaves the caller's text alone, so a caller that wants an empty heading must
  // clear it first, as NomJourOuvre does.
  if (!Ouvre(Jour)) return;
  // The index is relative to the week's first day and has to be turned into a weekday from 1 to 7
  // before the key is looked up.
  const int j = WinJoursOuvres::JourDeLIndice(Base().PremierJourDeLaSemaine, Jour);
  if (j >= 1 && j <= 7) Texte = Traduction::Traduire(ClesJours[j - 1]);
}

// When there is no n-th worked day, IndiceOuvre gives 7, NomJourDIndice refuses it, and the text
// cleared here remains.
void NomJourOuvre(std::int32_t n, std::string& Texte) {
  Texte.clear();
  NomJourDIndice(IndiceOuvre(n), Texte);
}

std::int32_t JourSemaineOuvre(std::int32_t n) {
  const std::int32_t i = IndiceOuvre(n);
  return i < 7 ? WinJoursOuvres::JourDeLIndice(Base().PremierJourDeLaSemaine, i) : 0;
}

// With indexes 0, 1 and 3 worked, day 3 is in column 2. Day 2, not worked, gives 1, the column of
// the worked day before it, and a day before the first worked one gives -1.
std::int32_t ColonneDuJour(std::int32_t Jour) { return OuvresEntre(0, Jour) - 1; }
std::int32_t JoursOuvresAvant(std::int32_t Jour) { return OuvresEntre(0, Jour - 1); }

// With the same week, day 3 gives 4 days less 3 worked, so 1. A negative index gives 0.
std::int32_t JoursNonOuvresJusqua(std::int32_t Jour) {
  const std::int32_t d = std::min(Jour, 6);
  return d < 0 ? 0 : d + 1 - OuvresEntre(0, d);
}

std::int32_t PremierJourOuvre() { return IndiceOuvre(1); }

// Days count from 1 here, unlike the indexes above, hence the j - 1 into JoursImprimes. From
// PremierJour 2 to day 5 with day 4 not printed, the result is 1, which is how far later days move
// up.
std::int32_t NombreJoursNonImprimesJusqua(std::int32_t Jour) {
  if (!SansJoursNonOuvres || Jour < PremierJour) return 0;
  std::int32_t n = 0;
  for (std::int32_t j = std::max(PremierJour, 1); j <= std::min(Jour, 7); ++j)
    n += JoursImprimes[static_cast<std::size_t>(j - 1)] ? 0 : 1;
  return n;
}

void TitreGenre(std::uint8_t Genre, std::string& Texte) {
  if (Genre <= GenreSalle) Texte = Traduction::Traduire(ClesGenres[Genre]);
}

void NomRessourceImprime(std::uint8_t Genre, std::string& Texte) {
  switch (Genre) {
    case GenreProfesseur: {
      Texte = NomCourant(Genre);
      const std::string abreviation = WinProfesseur::Unite().ValeurCourante(&TProfesseur::Abrev);
      // The abbreviation wins over the civility and is printed without it. A teacher with no
      // abbreviation falls back to the name even when abbreviations are asked for.
      if (!abreviation.empty() && AvecAbreviations())
        Texte = abreviation;
      else if (Civilites())
        Texte = WinProfesseur::CiviliteProfesseurCourant() + " " + Texte;
      return;
    }
    case GenrePartie:
      Texte = WinPartieDeClasse::LibellePartieDeClasseCourante(PartieAvecClasse ? 2 : 0);
      return;
    case GenreGroupe: case GenreClasse: case GenreSalle: Texte = NomCourant(Genre); return;
    default: return;
  }
}

void NomRessourceImprimeActualise(std::uint8_t Genre, std::string& Texte) {
  // The replacement is named only if the week is actualised, the page is not a teacher's own, both
  // numbers are set, and the current teacher is the absent one. In all other cases the ordinary
  // name is used.
  if (!SemaineActualisee || Genre != GenreProfesseur || GenreImprime == GenreProfesseur ||
      RemplacantDuBloc == 0 || AbsentDuBloc == 0 ||
      WinProfesseur::Unite().NumeroCourant() != AbsentDuBloc) {
    NomRessourceImprime(Genre, Texte);
    return;
  }
  TGardeTable garde(GenreProfesseur);
  // If the replacement's record cannot be reached, the name is left empty rather than falling back
  // to the absent teacher's.
  if (!AllerALaRessource(GenreProfesseur, RemplacantDuBloc)) {
    Texte.clear();
    return;
  }
  NomRessourceImprime(Genre, Texte);
  // With civilities shown, an empty civility and an empty name still come joined by a blank; that
  // lone blank is turned into no name.
  if (Texte == " ") Texte.clear();
}

void TexteProfesseursPrincipaux(std::string& Texte) {
  Texte.clear();
  const TClasse* classe = WinClasse::Unite().Tampon();
  if (!classe || WinClasse::Unite().NumeroCourant() == 0) return;
  // Both numbers are taken from the class record before the teacher table is moved to look them
  // up.
  const std::uint32_t premier = classe->ProfPrincipal, second = classe->ProfPrincipal2;
  TGardeTable garde(GenreProfesseur);
  const auto nom = [](std::uint32_t professeur) {
    std::string t;
    // The plain name is tested first because the printed form of a nameless teacher may still hold
    // a civility and a blank, and would look like a name.
    if (AllerALaRessource(GenreProfesseur, professeur) && !NomCourant(GenreProfesseur).empty())
      NomRessourceImprime(GenreProfesseur, t);
    return t;
  };
  const std::string un = nom(premier);
  // The second teacher is looked at only after a first one was found, so a class with just the
  // second number set gives an empty line.
  if (un.empty()) return;
  const std::string deux = nom(second);
  if (!deux.empty())
    Texte = Traduction::Traduire("WinPrUtlProfesseurs_principaux") + " : " + un + "; " + deux;
  else
    Texte = Traduction::Traduire("WinPrUtlProfesseur_principal") + " : " + un;
}

void EcrireTitrePage(std::int32_t Jour, std::int32_t Colonne) {
  // Building the title can move several resource tables, so all five are guarded at once. The
  // elements are built in place in the array, which is what lets a type without copying be used
  // here.
  TGardeTable gardes[] = {TGardeTable(GenreProfesseur), TGardeTable(GenreGroupe),
                          TGardeTable(GenreClasse), TGardeTable(GenrePartie),
                          TGardeTable(GenreSalle)};
  Toile().Font.setFixedPitch(false);
  Gras(true);
  DefinirHauteurPolice(HauteurTitre);

  const bool planning = TypeImpression == 3 || TypeImpression == 4;
  std::string tete;
  if (planning)
    NomJourDIndice(Jour, tete);
  else if (Civilites() && GenreImprime == GenreProfesseur)
    tete = WinProfesseur::CiviliteProfesseurCourant() + " ";
  std::string genre;
  TitreGenre(GenreImprime, genre);
  std::string jour;
  NomJourDIndice(Jour, jour);

  std::string titre, seconde;
  const std::string complement = Services.ComplementTitre ? Services.ComplementTitre() : std::string();
  const auto principaux = [&seconde] {
    std::string p;
    TexteProfesseursPrincipaux(p);
    if (!MasquerProfsPrincipauxClasse && !p.empty()) seconde = "(" + p + ")";
  };
  switch (TypeImpression) {
    case 1: titre = Traduction::Traduire("WinPrutlLISTEDERESSOURCES"); break;
    case 3: case 4: {
      const std::string du = Traduction::Traduire("WinPrUtlDUMaj");
      // With a horizontal shift the heading leaves out its opening words and starts at the kind of
      // resource.
      if (DecalageHorizontal != 0)
        titre = genre + " " + du + " " + jour;
      else
        titre = Traduction::Traduire("WinPrUtlPLANNINGDES") + " " + genre + " " + du + " " + jour;
      if (GenreImprime == GenreSalle) titre += Occurrences(true);
      break;
    }
    case 0: {
      if (SurOngletEleves()) {
        // A student's page shows the grid of a class. The class table is moved to it first because
        // both its name and its principal teachers are read from the current record.
        const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(
            static_cast<std::uint32_t>(EleveImprime));
        AllerALaRessource(GenreClasse, classe);
        titre = WinEleve::NomPrenomEleve(static_cast<std::uint32_t>(EleveImprime)) + "  (" +
                NomCourant(GenreClasse) + ") " + complement;
        principaux();
      } else {
        titre = tete;
        switch (GenreImprime) {
          case GenreProfesseur: {
            titre += WinProfesseur::LibelleProfesseurCourant(2);
            const std::string classes = ClassesDuProfesseurPrincipal();
            if (!MasquerProfPrincipal && !classes.empty())
              seconde = "(" + Traduction::Traduire("WinPrUtlProfesseur_principal") + " " +
                        Traduction::Traduire("WinPrUtlde") + " : " + classes + ")";
            break;
          }
          case GenrePartie: titre += WinPartieDeClasse::LibellePartieDeClasseCourante(0); break;
          case GenreClasse: titre += NomCourant(GenreClasse); principaux(); break;
          default: titre += NomCourant(GenreImprime); break;
        }
        titre += " " + complement;
        if (GenreImprime == GenreSalle) titre += Occurrences(true);
      }
      if (OngletOccupation()) titre = "Occupation de " + titre;
      const bool annee = WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete;
      // The period matters when the calendar has several or when just some weeks are selected. A
      // whole-year calendar printed one grid a period uses the rank of the period in hand, and the
      // other cases use the first.
      if ((WinPeriode::NombreDePeriodes() > 1 || !annee) && TablePeriodesImprimees) {
        const std::int32_t rang = ParPeriode && !AnneeEntiere && annee ? PeriodeImprimee : 1;
        // The move comes first in the test, so the current period changes even when the title
        // takes no dates.
        if (AllerALaPeriodeImprimee(rang) && AvecDatesPeriode) titre += TexteDatesPeriode();
      }
      break;
    }
    default: break;
  }

  // The title is written at four fifths of its nominal height: 50 gives 40, and the second line
  // then starts from 20.
  const std::int32_t t = static_cast<std::int32_t>(std::lround(HauteurTitre * 4.0 / 5.0));
  const std::int32_t L = LargeurZone, R = DroiteGrille;
  // A zone narrower than the grid's right edge means several pages side by side; the title is then
  // fitted and centred within its own zone.
  const bool plusieurs = L < R;
  const std::int32_t largeur = plusieurs ? L : R;
  AjusterTitre(titre, largeur, t);
  const std::int32_t l = Dest().TextWidth(titre);
  std::int32_t x = 0;
  if (planning)
    x = plusieurs ? R * Colonne - L + (L - l) / 2 : (R - l) / 2;
  else
    x = plusieurs ? (R - L) + (L - l) / 2 : (R - l) / 2;
  EcrireTexte(x, YTitre, titre);
  if (!planning && !seconde.empty()) {
    // The title's height is taken while its font is still set; AjusterTitre changes the font on
    // the next line, and the second line would then be placed too high.
    const std::int32_t hauteurTitre = Dest().TextHeight(titre);
    AjusterTitre(seconde, largeur, t / 2);
    EcrireTexte(R - Dest().TextWidth(seconde), YTitre + hauteurTitre, seconde);
  }
  Gras(false);
  DefinirHauteurPolice(HauteurTexte);
  // What is kept is the title as written, possibly cut with a dot, not the full text.
  DernierTitre = titre;
}

void AjusterPoliceNoms(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& Ressources) {
  DefinirHauteurPolice(HauteurNoms);
  // Dispositions 1 and 3 have the places across, so the names stand in a column of their own at
  // the side; otherwise each heads a cell.
  std::int32_t largeur = Disposition == 1 || Disposition == 3 ? LargeurNoms : LargeurCase;
  // Six units are kept free beside the name, except in a column too narrow to give them up.
  if (largeur > 6) largeur -= 6;
  for (const auto& [genre, ressource] : Ressources) {
    std::string nom;
    {
      // The guard's scope ends before the measuring, so the table is back in place as soon as the
      // name has been read.
      TGardeTable garde(genre);
      if (AllerALaRessource(genre, ressource)) {
        nom = NomCourant(genre);
        if (genre == GenreSalle) nom += Occurrences(false);
      }
    }
    while (Dest().TextWidth(nom) > largeur && HauteurNoms > HauteurNomsMin) {
      // The height goes down by 2, and by 1 when a step of 2 would pass the minimum: with a
      // minimum of 10, 15 gives 13, 11, then 10. It is not raised again for the next name, so the
      // longest name decides for all.
      HauteurNoms = HauteurNoms == HauteurNomsMin + 1 ? HauteurNomsMin : HauteurNoms - 2;
      DefinirHauteurPolice(HauteurNoms);
    }
  }
  DefinirHauteurPolice(HauteurTexte);
}

bool JourneeAvecCoupure() {
  for (std::int32_t f = PremierePlace + 1; f <= FinPlaces; ++f)
    if (Heure(true, f) != Heure(false, f - 1)) return true;
  return false;
}

void EcrireHorairesPlaces(bool Horizontal, std::int32_t Origine) {
  const std::int32_t h = PlacesParHeure();
  const std::int32_t pas = Horizontal ? LargeurCase : HauteurCase;
  // A horizontal label may take 4/17 of an hour's width: with 2 places an hour and cells 85 wide,
  // 170 * 4 / 17 = 40.
  const std::int32_t limite = Horizontal ? h * LargeurCase * 4 / 17 : 0;
  // n places have n + 1 boundaries, so the loop includes FinPlaces. That last boundary has no
  // place of its own and takes the end time of the place before it.
  for (std::int32_t f = PremierePlace, k = 0; f <= FinPlaces; ++f, ++k) {
    const bool derniere = f == FinPlaces;
    const std::string libelle = derniere ? Heure(false, f - 1) : Heure(true, f);
    const bool premiere = f == PremierePlace;
    const std::string finAvant = premiere ? std::string() : Heure(false, f - 1);
    // The end of the previous place is written only where it differs from this start, as when one
    // place ends at 10:20 and the next starts at 10:35. Otherwise one label serves both.
    const std::string avant = !premiere && finAvant != Heure(true, f) ? finAvant : std::string();
    const bool montre = (derniere ? Affichee(false, f - 1) : Affichee(true, f)) ||
                        (!premiere && Affichee(false, f - 1)) || DecalageHorizontal != 0;
    if (!montre) continue;
    const std::int32_t p = Origine + k * pas;
    if (Horizontal && DecalageHorizontal != 0) {
      // In this layout just the whole hours are marked, by their number: with 2 places an hour,
      // place 16 gives 8.
      if (f % h != 0) continue;
      const std::string heure = std::to_string(f / h);
      Gras(true);
      DefinirHauteurPolice(HauteurAxe());
      std::int32_t hauteurLibelle = Dest().TextHeight(heure);
      if (!premiere) {
        ReduirePoliceALaLargeur(heure, h * LargeurCase / 2);
        hauteurLibelle = Dest().TextHeight(heure);
        const std::int32_t cases = h == 1 ? 1 : 2;
        // The number is centred in the cells before the boundary, two of them when an hour has
        // several places. For a boundary at 300 and cells of 40, the span is 220 to 300.
        const std::int32_t debut = p - cases * LargeurCase;
        EcrireTexte(debut + (cases * LargeurCase - Dest().TextWidth(heure)) / 2, YLibellesColonnes,
                    heure);
      }
      // The two outer lines rise to the title or column-title level and so frame the heading; the
      // inner ones start at mid-height of their label.
      const std::int32_t depuis =
          premiere || derniere
              ? (JoursEnchaines && TitresColonnesPlanning && (TypeImpression == 3 || TypeImpression == 4)
                     ? YLibellesColonnes - HauteurTitre
                     : YTitre)
              : YLibellesColonnes + hauteurLibelle / 2;
      Toile().PenWidth = 5;
      DeplacerA(p, depuis);
      TracerLigneVers(p, BasGrille);
      // The pen goes back to 1 because later lines, the thin ones of the grid included, use
      // whatever width is in force.
      Toile().PenWidth = 1;
      continue;
    }
    Gras(false);
    bool trait = false;
    // The first boundary is labelled whatever its own display flag says, so the axis has a
    // starting time.
    const bool debutMontre = !derniere && (premiere || Affichee(true, f));
    const auto ecrire = [&](const std::string& texte, bool finSurBord) {
      AjusterLibelle(Horizontal, texte, limite, HauteurCase);
      // With finSurBord the text ends at the boundary, which suits an end time; otherwise it
      // begins there, which suits a start time. The two can then stand on either side of the same
      // line.
      if (Horizontal)
        EcrireTexte(finSurBord ? p - Dest().TextWidth(texte) : p, YLibellesColonnes, texte);
      else
        EcrireTexte(XLibellesLignes, finSurBord ? p - Dest().TextHeight(texte) : p, texte);
      trait = true;
    };
    if (debutMontre) ecrire(libelle, false);
    if (!avant.empty() && !derniere) {
      AjusterLibelle(Horizontal, avant, limite, HauteurCase);
      const std::int32_t etendue = Horizontal ? Dest().TextWidth(avant) : Dest().TextHeight(avant);
      // When both times are due, the earlier end is dropped if it would take more than half a
      // cell: for cells of 40, a label 25 high is left out.
      if (!(debutMontre && etendue > pas / 2)) ecrire(avant, true);
    }
    if (derniere) {
      ecrire(libelle, true);
      trait = true;
    }
    // A boundary where no text was written gets no line either.
    if (trait) LigneHoraire(Horizontal, p, Horizontal ? YLibellesColonnes : XLibellesLignes);
  }
  FinAxe();
}

void EcrireHeures(bool Horizontal, std::int32_t Origine) {
  const std::int32_t h = PlacesParHeure();
  const TypeInfosBase& base = Base();
  const std::vector<TSequenceHoraire>& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  // The afternoon may start its hours off the hour of the morning.
  const std::int32_t S = base.HeuresPleinesApresPause ? base.DemiPension.FinDemiPension : 0;
  // True when the afternoon does not start on a multiple of the places per hour, as with S = 9 and
  // 2 places an hour.
  const bool decale = S % h != 0;
  const std::int32_t pas = Horizontal ? LargeurCase : HauteurCase;
  const auto libelleHeure = [&sequences](std::int32_t heure) {
    std::string t;
    if (heure >= 0 && static_cast<std::size_t>(heure) < sequences.size())
      t = sequences[static_cast<std::size_t>(heure)].Libelle.str();
    // A missing label becomes a blank, which still has a height, so the line starts at the same
    // level as beside a real label.
    return t.empty() ? std::string(" ") : t;
  };
  Gras(false);
  std::int32_t k = 0;
  for (std::int32_t f = PremierePlace; f < FinPlaces; ++f, ++k) {
    std::string libelle;
    if (decale && f > S - S % h) {
      const std::int32_t heure = f / h;
      // After the pause the hours are shifted. With h = 2 and S = 9, place 10 is the labelled one:
      // its hour is 5, the label is number 4, and the block covers places 9 to 11, thus starting
      // at S.
      if (f % h != (S % h + h / 2) % h || heure < 1 || heure > Grille().NombreHeures - 1) continue;
      libelle = libelleHeure(heure - 1);
    } else {
      // An hour is handled once, at its middle place: with 2 places an hour, places 1, 3 and 5
      // give the hours 0, 1 and 2.
      if (f % h != h / 2) continue;
      libelle = libelleHeure(f / h);
    }
    // The block may not begin before the origin. If the range starts at place 1 with h = 2, k is 0
    // and k + 1 would put the block one cell too early; the maximum gives 2 and starts it at the
    // origin.
    const std::int32_t fin = std::max(k + 1, h);
    const std::int32_t debut = Origine + (fin - h) * pas, etendue = h * pas;
    DefinirHauteurPolice(HauteurAxe());
    if (Horizontal) {
      ReduirePoliceALaLargeur(libelle, etendue);
      const std::int32_t hauteurLibelle = Dest().TextHeight(libelle);
      EcrireTexte(debut + (etendue - Dest().TextWidth(libelle)) / 2, YLibellesColonnes, libelle);
      LigneHoraire(true, debut, YLibellesColonnes + hauteurLibelle / 2);
    } else {
      LimiterPoliceALaHauteur(libelle, etendue);
      ReduirePoliceALaLargeur(libelle, GaucheGrille - XLibellesLignes);
      EcrireTexte(XLibellesLignes, debut + (etendue - Dest().TextHeight(libelle)) / 2, libelle);
      LigneHoraire(false, debut, XLibellesLignes);
    }
  }
  // The loop draws the line at the start of each hour, so the closing line at the end of the grid
  // is added here.
  const std::int32_t dernier = Origine + (FinPlaces - PremierePlace) * pas;
  DefinirHauteurPolice(HauteurAxe());
  LigneHoraire(Horizontal, dernier,
               Horizontal ? YLibellesColonnes + Dest().TextHeight(" ") / 2 : XLibellesLignes);
  FinAxe();
}

void EcrireBornesJournee(bool Horizontal, std::int32_t Origine) {
  const std::int32_t h = PlacesParHeure();
  const std::int32_t pas = Horizontal ? LargeurCase : HauteurCase;
  Gras(true, true);
  const std::int32_t n = FinPlaces - PremierePlace;
  // FinPlaces is one past the last place, so the day's end time is read from FinPlaces - 1 and
  // written at the far edge.
  const std::pair<std::string, std::int32_t> bornes[] = {
      {Heure(true, PremierePlace), Origine}, {Heure(false, FinPlaces - 1), Origine + n * pas}};
  for (const auto& [texte, bord] : bornes) {
    DefinirHauteurPolice(HauteurAxe());
    if (Horizontal) {
      // The first label ends at the origin and has just the space to its left, so its width is
      // limited by the origin as well as by a cell.
      ReduirePoliceALaLargeur(texte, std::min(LargeurCase, Origine));
      EcrireTexte(bord - Dest().TextWidth(texte), YLibellesColonnes, texte);
    } else {
      ReduirePoliceALaLargeur(texte, GaucheGrille - XLibellesLignes);
      EcrireTexte(XLibellesLignes, bord + HauteurTexte / 8 - Dest().TextHeight(texte), texte);
    }
  }
  for (std::int32_t f = PremierePlace, k = 0; f <= FinPlaces; ++f, ++k) {
    // Lines fall on whole hours alone: a bound of the day in the middle of an hour gets its time
    // but no line.
    if (f % h != 0) continue;
    const std::int32_t p = Origine + k * pas;
    const bool borne = f == PremierePlace || f == FinPlaces;
    if (Horizontal) {
      const std::int32_t depuis = borne ? YLibellesColonnes : HautGrille;
      const std::int32_t vers = TraitsHorairesSurGrille ? BasGrille : HautGrille;
      // An inner line would start and stop at the top of the grid when lines are not carried over
      // it; such an empty line is skipped.
      if (depuis == vers) continue;
      DeplacerA(p, depuis);
      TracerLigneVers(p, vers);
    } else {
      const std::int32_t vers = TraitsHorairesSurGrille ? DroiteGrille : GaucheGrille;
      if (vers == GaucheGrille) continue;
      DeplacerA(GaucheGrille, p);
      TracerLigneVers(vers, p);
    }
  }
  FinAxe();
}

}  // namespace zem::WinPrUtl
