/*
 * Builds the rows of the classes list: which classes, parts and level headings appear, what each
 * column shows and how the rows are ordered. A row is identified by an item, one 32-bit number
 * with the class in its low 16 bits and the part in its high 16. Enumerer gives each item a row
 * number, then Construire fills that row and its sort keys from the column functions, so the
 * enumeration has to come first. The remaining functions convert items to resources and back, set
 * the extraction flag of the classes and, at start-up, connect list kind 3, the print and the
 * export.
 */
#include "ui/resources/classes/WinAffClasse.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "print/framework/WinPrUtl.h"
#include "ui/lists/WinTri.h"
#include "app/noyau/WinAffichage.h"
#include "calendar/WinDomaineCourant.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "ui/lists/WinAffRessource.h"
#include "exchange/text/WinExpor.h"
#include "ui/lists/WinPrApp.h"

namespace zem::WinAffClasse {

// The state is read from the user's parameters at each test, so a change made through another
// object is seen at once.
TListeDeployee::operator bool() const { return WinParametreUtilisateur::ListeClassesDeployee(); }

TListeDeployee& TListeDeployee::operator=(bool deployee) {
  WinParametreUtilisateur::DefinirListeClassesDeployee(deployee);
  return *this;
}

namespace {

using GR = TGenreRessource;
constexpr std::uint32_t IndexNom = 3;

// The arguments of the first text must keep the order used in ValeurColonneNiveau: the level's
// label, the headcount, then the needs, which may be an empty text.
const Traduction::TTexte Textes[] = {
    {"FicPreparationListeClasseBesoinsNiveau_SDS", "%s (effectif des formations : %d) %s"},
    {"FicPreparationListeClasseSansNiveau", "Sans niveau"},
    {"FicPreparationListeClasseBesoinsClasses", "besoin de %d classes"},
    {"FicPreparationListeClasseBesoinsClasse", "besoin de %d classe"},
    {"FicPreparationListeClasseSelection", "Sélection"},
};

// A count of half-days given in halves: "3" or "3,5".
std::string DemiJournees(std::int32_t valeur) {
  // The division drops the odd half, which the next line puts back: 7 gives 3 with a remainder of
  // 1, so "3,5".
  std::string t = IntToStr(valeur / 2);
  if (valeur % 2 != 0) t += ",5";
  return t;
}

// A number of seconds as hours and minutes, a blank between.
std::string DureeSecondes(std::int64_t secondes) {
  // Seconds beyond the last full minute are dropped: 3930 gives 65 minutes, shown as "1h 05".
  const std::int64_t minutes = secondes / 60;
  return Format("%dh %.2d", static_cast<std::int32_t>(minutes / 60),
                static_cast<std::int32_t>(minutes % 60));
}

// Without the service, or when it fails, the figures are all reset, so that a half-filled answer
// is not displayed.
TStatistiquesClasse Statistiques(std::uint8_t genre, std::uint32_t numero) {
  TStatistiquesClasse s;
  if (Services.Statistiques && !Services.Statistiques(genre, numero, s)) s = {};
  return s;
}

// The two durations are added as grid places and converted to seconds: with 4 places per hour, 6
// places give 6 * 3600 / 4 = 5400. The minimum of 1 prevents a division by zero.
std::int64_t SecondesTrous(const TStatistiquesClasse& s) {
  const std::int64_t places = std::max<std::int64_t>(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
  return (static_cast<std::int64_t>(s.DureeTrousHeures) + s.DureeTrousReste) * 3600 / places;
}

// The statistics columns (12 to 18): the value of a class or a part.
bool ValeurStatistique(std::uint8_t colonne, const TStatistiquesClasse& s, std::int64_t& valeur,
                       std::string& texte) {
  // The plain counts leave the switch and get their decimal text below it, while the two columns
  // with a text of their own return early. For another column the result is false and both outputs
  // stay as they were.
  switch (colonne) {
    case ColTrouGlobal: valeur = s.Trous; break;
    case ColTrouDemiHeure: valeur = s.TrousCourts; break;
    case ColTrou1h: valeur = s.TrousMoyens; break;
    case ColTrouNh: valeur = s.TrousLongs; break;
    case ColCoursIsoles: valeur = s.CoursIsoles; break;
    case ColTrouCumul:
      valeur = SecondesTrous(s);
      texte = DureeSecondes(valeur);
      return true;
    case ColDemiJour:
      valeur = s.DemiJournees;
      texte = DemiJournees(s.DemiJournees);
      return true;
    default:
      return false;
  }
  texte = IntToStr(static_cast<std::int32_t>(valeur));
  return true;
}

}  // namespace

// The text rule: a text, missing when empty, sorting last when empty.
TValeurColonne RegleTexte(std::string texte) {
  // Emptiness has to be tested before the move, which takes the content of the text away. Texts
  // that are not empty share the value 0, so that Avant goes on to compare the texts themselves.
  TValeurColonne v;
  v.Manquant = texte.empty();
  v.Valeur = texte.empty() ? MaxInt : 0;
  v.Texte = std::move(texte);
  return v;
}

// The integer a level's label begins with (0 when it begins with no digit).
std::int32_t EntierEnTete(const std::string& texte) {
  // "12A" gives 12. Capping at each step in 64 bits keeps a long run of digits from overflowing.
  std::int64_t n = 0;
  for (char ch : texte) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) break;
    n = std::min<std::int64_t>(n * 10 + (ch - '0'), MaxInt);
  }
  return static_cast<std::int32_t>(n);
}

// Level 0 and a level absent from the table both give an empty label, which the callers treat as
// having no level.
std::string LibelleNiveau(std::uint32_t niveau) {
  const TNiveau* n = niveau != 0 ? WinNiveau::Unite().Vue().Si(niveau) : nullptr;
  return n ? n->Libelle.str() : std::string();
}

// New rows come first, then the sort value decides before the sort text: 9 students precede 28,
// which a comparison by characters would reverse. The ranks settle ties: a class and its parts
// share the name rank, and the partition and part ranks then order the parts among themselves.
bool Avant(const TLigneClasse& a, const TLigneClasse& b) {
  if (a.Nouveau != b.Nouveau) return a.Nouveau;
  if (a.ValeurTri != b.ValeurTri) return a.ValeurTri < b.ValeurTri;
  if (const int c = ComparerTexteLocale(a.TexteTri, b.TexteTri, true); c != 0) return c < 0;
  if (a.RangNom != b.RangNom) return a.RangNom < b.RangNom;
  if (a.RangPartition != b.RangPartition) return a.RangPartition < b.RangPartition;
  return a.RangPartie < b.RangPartie;
}

// Returning false lets the walk go on to the next MEF. The record must be read inside the
// callback, where Tampon holds the one being visited.
std::string CodesMEFClasse(std::uint32_t classe) {
  std::string t;
  WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    if (!t.empty()) t += ", ";
    t += WinMEF::Unite().Tampon()->Code.str();
    return false;
  });
  return t;
}

// Existence is checked before each read, so an unknown part or partition gives colour 0 and ends
// with the usual mark, 0x00FF00. A partition whose parts are coloured 0xFFFF80 gets 0xFF00FF
// instead.
std::uint32_t CouleurMarquePartie(std::uint32_t partie) {
  const std::uint32_t partition =
      WinPartieDeClasse::Unite().Existe(partie)
          ? WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Partition)
          : 0;
  const std::uint32_t couleur =
      partition != 0 && WinPartition::Unite().Existe(partition)
          ? WinPartition::Unite().Valeur(partition, &TPartition::CouleurParties)
          : 0;
  return couleur == 0xFFFF80 ? 0xFF00FFu : 0x00FF00u;
}

// Same walk as CodesMEFClasse, with the labels; the MEF column chooses between the two.
std::string LibellesMEFClasse(std::uint32_t classe) {
  std::string t;
  WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    if (!t.empty()) t += ", ";
    t += WinMEF::Unite().Tampon()->Libelle.str();
    return false;
  });
  return t;
}

// Texte is what the cell shows and Valeur is its sort key, which Avant compares first. A column
// that sets no Valeur has equal keys on its rows and is therefore ordered by its text. A class
// that no longer exists gives an empty read-only cell.
TValeurColonne ValeurColonneClasse(std::uint8_t colonne, std::uint32_t classe,
                                   std::uint16_t options) {
  TValeurColonne v;
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c) {
    v.LectureSeule = true;
    return v;
  }
  switch (colonne) {
    case ColNom:
      v.Texte = c->Nom.str();
      break;
    case ColEff:
    case ColEffSaisi:
      v.Texte = WinPartieDeClasse::TexteEffectif(c->Effectif);
      // A headcount of 0 means none was entered: it sorts after the real ones and the cell counts
      // as missing.
      v.Valeur = c->Effectif != 0 ? c->Effectif : MaxInt;
      v.Alignement = 2;
      v.Manquant = c->Effectif == 0;
      break;
    case ColEffCalcule: {
      std::uint32_t n = 0;
      // Both functions work on the current class, so they are called while AppliquerA has placed
      // the table on it.
      WinClasse::Unite().AppliquerA(classe, [&] {
        v.Texte = WinEffectif::TexteEffectifCalculeRessourceCourante(GR::Classe);
        n = WinEffectif::EffectifCalculeRessourceCourante(GR::Classe);
        return true;
      });
      // The cap comes before the conversion to a signed number, where a larger count could turn
      // negative and sort first.
      v.Valeur = n != 0 ? static_cast<std::int32_t>(std::min<std::uint32_t>(n, MaxInt)) : MaxInt;
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    }
    case ColNiv: {
      v.Texte = LibelleNiveau(c->Niveau);
      // With level headings the order is reversed through the complement: level 6 gives -7 and
      // level 5 gives -6, so 6 comes first, and a class without a level gets -2147483647, ahead of
      // both. Without headings the leading numbers sort upwards, starting with 0 for no level.
      const bool parNiveau = (options & OptionNiveaux) != 0;
      if (v.Texte.empty())
        v.Valeur = parNiveau ? static_cast<std::int32_t>(0x80000001u) : 0;
      else
        v.Valeur = parNiveau ? ~EntierEnTete(v.Texte) : EntierEnTete(v.Texte);
      v.Manquant = v.Texte.empty();
      break;
    }
    case ColMEF: {
      // The service may be absent, so it is tested before the call; the labels are then shown.
      const bool codes = Services.PreparationServicesAffichee && Services.PreparationServicesAffichee();
      v = RegleTexte(codes ? CodesMEFClasse(classe) : LibellesMEFClasse(classe));
      break;
    }
    case ColMh: {
      WinClasse::Unite().AppliquerA(classe, [&] {
        v.Texte = WinClasse::TexteMaxHeuresClasseCourante();
        return true;
      });
      // The three limits form one key in which the day weighs most: 6 per day, 4 in the morning
      // and 3 in the afternoon give 6403. A class with no limit at all gives 0 and is sent to the
      // end.
      const std::int64_t somme = static_cast<std::int64_t>(c->MaxHeuresParJour) * 1000 +
                                 static_cast<std::int64_t>(c->MaxHeuresMatin) * 100 +
                                 c->MaxHeuresApresMidi;
      v.Valeur = somme == 0 ? MaxInt : static_cast<std::int32_t>(std::min<std::int64_t>(somme, MaxInt));
      v.Alignement = 1;
      break;
    }
    case ColOcc:
      v.Texte = WinTauxOccupation::TexteOccupation(GR::Classe, classe);
      v.Valeur = WinTauxOccupation::OccupationRessource(GR::Classe, classe);
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    case ColCalendrier: {
      const TCalendrier* k = c->Calendrier != 0 ? WinCalendrier::Unite().Vue().Si(c->Calendrier) : nullptr;
      v = RegleTexte(k ? k->Libelle.str() : std::string());
      break;
    }
    case ColProfPrincipal: {
      std::string t;
      WinClasse::Unite().AppliquerA(classe, [&] {
        t = WinClasse::ProfsPrincipauxClasseCourante(", ");
        return true;
      });
      v = RegleTexte(t);
      break;
    }
    case ColTrouGlobal: case ColTrouCumul: case ColTrouDemiHeure: case ColTrou1h: case ColTrouNh:
    case ColCoursIsoles: case ColDemiJour: {
      // The number stays the sort key while the text is made for reading: a total of 5400 seconds
      // shows "1h 30" and sorts as 5400. The kind 2 passed here is a class; parts use 3.
      std::int64_t valeur = 0;
      ValeurStatistique(colonne, Statistiques(2, classe), valeur, v.Texte);
      v.Valeur = static_cast<std::int32_t>(std::min<std::int64_t>(valeur, MaxInt));
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    }
    case ColInfos:
      v = RegleTexte(c->Infos.str());
      break;
    case ColTOP: {
      // MaxInt stands for a rate that is not known and shows "XXX". The negated key puts high
      // rates first, 95 % (-95) before 40 % (-40), with the unknown rates ahead of them.
      const std::int32_t taux = Services.TauxOccupation ? Services.TauxOccupation(2, classe) : MaxInt;
      v.Texte = taux == MaxInt ? std::string("XXX") : IntToStr(taux) + "%";
      v.Valeur = -taux;
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    }
    case ColDJT: {
      v.Texte = IntToStr(c->MaxMatinsTravailles) + "-" + IntToStr(c->MaxApresMidisTravailles);
      // A value of 8 adds nothing to the key: "3-8" gives 30000, "8-4" gives 4000 and "8-8" gives
      // 0, which marks the cell as missing.
      const std::int64_t valeur =
          (c->MaxMatinsTravailles != 8 ? static_cast<std::int64_t>(c->MaxMatinsTravailles) * 10000 : 0) +
          (c->MaxApresMidisTravailles != 8 ? static_cast<std::int64_t>(c->MaxApresMidisTravailles) * 1000 : 0);
      v.Valeur = static_cast<std::int32_t>(std::clamp<std::int64_t>(valeur, -MaxInt, MaxInt));
      v.Alignement = 1;
      v.Manquant = v.Valeur == 0;
      break;
    }
    case ColTravDemi:
      // This column has no text: the flag is carried by the value, 0 when set, so those classes
      // sort first and the others count as missing.
      v.Valeur = c->TravailEnDemiJournee ? 0 : 1;
      v.Manquant = v.Valeur != 0;
      break;
    case ColNomDivisionGEP: {
      const TDivisionGEP* d = c->DivisionGEP != 0 ? WinDivisionGEP::Unite().Vue().Si(c->DivisionGEP) : nullptr;
      v = RegleTexte(d ? d->Nom.str() : std::string());
      break;
    }
    case ColEtablissement: {
      std::string t;
      if (const TEtablissement* e = WinEtablissement::Unite().Vue().Si(c->Etablissement))
        t = WinEtablissement::LibelleGenreDeLEtablissement(c->Etablissement) + " " + e->Nom.str() +
            " - " + e->NumeroRNE.str();
      v = RegleTexte(t);
      // The establishment cannot be edited in the list once the class is attached to a
      // DivisionGEP.
      v.LectureSeule = c->DivisionGEP != 0;
      break;
    }
    // ColHS ends here for a class, while ValeurColonnePartie gives it a case of its own.
    default:
      v.LectureSeule = true;
      break;
  }
  return v;
}

// Several columns set no Valeur here because Construire sorts a part by the keys of its class, not
// by its own cells.
TValeurColonne ValeurColonnePartie(std::uint8_t colonne, std::uint32_t partie) {
  TValeurColonne v;
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  if (!p) {
    v.LectureSeule = true;
    return v;
  }
  switch (colonne) {
    case ColNom: {
      // The partition's name before the part's when the parts display asks it.
      const int mode = WinAffRessource::ModeLibellePartie() == 1 ? 1 : 0;
      v.Texte = std::string(WinAffRessource::Indentation) +
                WinPartieDeClasse::LibellePartieDeClasse(partie, mode);
      break;
    }
    case ColEff:
    case ColEffSaisi:
      v.Texte = WinPartieDeClasse::TexteEffectif(p->Effectif);
      v.Alignement = 2;
      v.Manquant = p->Effectif == 0;
      break;
    case ColEffCalcule:
      WinPartieDeClasse::Unite().AppliquerA(partie, [&] {
        v.Texte = WinEffectif::TexteEffectifCalculeRessourceCourante(GR::PartieDeClasse);
        return true;
      });
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    case ColOcc:
      v.Texte = WinTauxOccupation::TexteOccupation(GR::PartieDeClasse, partie);
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    // Empty like the default columns, but not marked read-only.
    case ColHS:
      break;
    case ColTrouGlobal: case ColTrouCumul: case ColTrouDemiHeure: case ColTrou1h: case ColTrouNh:
    case ColCoursIsoles: case ColDemiJour: {
      const TStatistiquesClasse s = Statistiques(3, partie);
      std::int64_t valeur = 0;
      std::string texte;
      // The figure of a part is shown with a plus sign: 3 gaps give "+3" and 3 half-days in halves
      // give "+1,5".
      ValeurStatistique(colonne, s, valeur, texte);
      // A part's worked half-days show only from one.
      v.Texte = colonne == ColDemiJour && s.DemiJournees < 1 ? std::string() : "+" + texte;
      v.Valeur = static_cast<std::int32_t>(std::min<std::int64_t>(valeur, MaxInt));
      v.Alignement = 2;
      v.LectureSeule = true;
      break;
    }
    default:
      v.LectureSeule = true;
      break;
  }
  return v;
}

TValeurColonne ValeurColonneNiveau(std::uint8_t colonne, const TLigneClasse& ligne) {
  TValeurColonne v;
  // A heading has text in the level column and nowhere else.
  if (colonne != ColNiv) return v;
  std::string libelle = LibelleNiveau(static_cast<std::uint32_t>(ligne.Niveau));
  if (libelle.empty()) libelle = Traduction::Traduire("FicPreparationListeClasseSansNiveau");
  std::string besoins;
  // The wording follows the number: 3 gives "besoin de 3 classes", 1 gives the singular, and 0 or
  // less leaves the needs empty.
  if (ligne.Besoins > 1)
    besoins = Traduction::TraduireFormat("FicPreparationListeClasseBesoinsClasses", ligne.Besoins);
  else if (ligne.Besoins == 1)
    besoins = Traduction::TraduireFormat("FicPreparationListeClasseBesoinsClasse", ligne.Besoins);
  v.Texte = Traduction::TraduireFormat("FicPreparationListeClasseBesoinsNiveau_SDS", libelle,
                                       ligne.EffectifMEF, besoins);
  return v;
}

// ---- The rows

TSourceClasses::TSourceClasses(std::uint8_t colonneTri, std::uint16_t options)
    : TSourceLignes<TLigneClasse>(TDefinition{}),
      colonne_(colonneTri),
      demandees_(options),
      options_(options) {
  // Level headings have sort keys for the level column alone, so that column is imposed whatever
  // was asked.
  if ((demandees_ & OptionNiveaux) != 0) colonne_ = ColNiv;
  options_ = Normaliser(demandees_);
  // The base is built with an empty definition because the real one captures this; it is installed
  // here, once the members have their values.
  Redefinir(Definition());
}

TSourceClasses::TDefinition TSourceClasses::Definition() {
  TDefinition d;
  // The callbacks hold the address of this object, so they stay tied to the source they were made
  // on.
  d.Enumerer = [this](std::vector<std::uint32_t>& numeros) { Enumerer(numeros); };
  d.Construire = [this](std::uint32_t n, TLigneClasse& l) { return Construire(n, l); };
  d.Avant = &Avant;
  // Changes of the base's data show in this counter. The sort column, the options and the new
  // classes are not data of the base, hence the explicit Invalider in their setters.
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  return d;
}

// Brings the requested options to a consistent set in which one origin of the rows remains. The
// priority is selection, second list, all but the default class, then extracted classes, which
// also serve when no origin is asked: selection and second list together leave the selection.
std::uint16_t TSourceClasses::Normaliser(std::uint16_t o) const {
  o |= OptionSansFiltre;
  if ((o & OptionSelection) != 0)
    o &= static_cast<std::uint16_t>(~(OptionSecondeListe | OptionSansDefaut | OptionExtraites));
  else if ((o & OptionSecondeListe) != 0)
    o &= static_cast<std::uint16_t>(~(OptionSansDefaut | OptionExtraites));
  else if ((o & OptionSansDefaut) != 0)
    o &= static_cast<std::uint16_t>(~OptionExtraites);
  else
    o |= OptionExtraites;
  // The folded state is read at each normalisation, so folding or deploying the list takes effect
  // at the next enumeration.
  if ((o & OptionPartiesSiDeployee) != 0 && ListeDeployee) o |= OptionParties;
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  // With no period chosen, or the whole year, the calendar test is dropped and Construire makes
  // every class and part selectable.
  if (periode == 0 || periode == WinPeriode::NumeroPeriodeAnneeComplete())
    o &= static_cast<std::uint16_t>(~OptionCalendrier);
  return o;
}

void TSourceClasses::DefinirColonneTri(std::uint8_t colonne) {
  // While headings are shown the order must stay by level, or the classes would leave their
  // heading.
  if ((options_ & OptionNiveaux) != 0) colonne = ColNiv;
  if (colonne == colonne_) return;
  colonne_ = colonne;
  Invalider();
}

void TSourceClasses::DefinirOptions(std::uint16_t options) {
  // What was asked is kept as it stands; Enumerer works out options_ from it at the next build,
  // together with the folded state and the period of that moment.
  demandees_ = options;
  Invalider();
}

void TSourceClasses::TerminerNouvelles() {
  // From here MarquerNouvelle has no effect. The rows are rebuilt only if some class was marked,
  // and those classes then go back to their sorted place.
  nouveaux_ = false;
  if (nouvelles_.empty()) return;
  nouvelles_.clear();
  Invalider();
}

void TSourceClasses::MarquerNouvelle(std::uint32_t classe) {
  // Marking works only while nouveaux_ is set. A marked class and its parts go to the top of the
  // list through the first test of Avant.
  if (!nouveaux_) return;
  nouvelles_.push_back(classe);
  Invalider();
}

void TSourceClasses::Numeroter(std::uint32_t element, std::vector<std::uint32_t>& numeros) {
  // Row numbers from 1: element 0 of the table stands for no row.
  const auto numero = static_cast<std::uint32_t>(elements_.size());
  // The two tables must stay in step: elements_ goes from row number to item and numeros_ from
  // item to row number. Callers exclude duplicates beforehand, since a second entry would replace
  // the first number.
  elements_.push_back(element);
  numeros_[element] = numero;
  numeros.push_back(numero);
}

// A class that does not qualify is left out without a signal, and one already listed is not added
// twice.
void TSourceClasses::AjouterClasse(std::uint32_t classe, std::vector<std::uint32_t>& numeros) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c || numeros_.count(classe) != 0) return;
  if ((options_ & OptionExtraites) != 0 && !c->EstExtraite) return;
  // The default class is refused among extracted classes and when asked to be left out. It can
  // still come from a selection or the second list, for which Normaliser clears both options.
  if ((options_ & (OptionExtraites | OptionSansDefaut)) != 0 &&
      classe == WinClasse::Unite().NumeroParDefaut())
    return;
  if ((options_ & OptionEtablissement) != 0 &&
      c->Etablissement != WinEtablissement::Unite().NumeroCourant())
    return;
  Numeroter(classe, numeros);
}

void TSourceClasses::AjouterPartie(std::uint32_t partie, std::vector<std::uint32_t>& numeros) {
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  // The class must already have its row, so classes are added before their parts. Both numbers
  // have to fit in 16 bits, because the item packs them: class 12 and part 5 give 12 + 5 * 65536 =
  // 327692.
  if (!p || p->Classe > 0xFFFF || partie > 0xFFFF || numeros_.count(p->Classe) == 0) return;
  const std::uint32_t element = p->Classe | (partie << 16);
  if (numeros_.count(element) != 0) return;
  Numeroter(element, numeros);
}

void TSourceClasses::Enumerer(std::vector<std::uint32_t>& numeros) {
  // The options and both tables start afresh, with element 0 reserved, so row numbers from an
  // earlier enumeration no longer mean anything. The order in which rows are added here is not the
  // displayed one, which Avant decides.
  options_ = Normaliser(demandees_);
  elements_.assign(1, 0);
  numeros_.clear();
  TUniteTable& classes = WinClasse::Unite();
  TUniteTable& parties = WinPartieDeClasse::Unite();
  // Rows from a selection: the items of list kind 3, in their order.
  const TListeNumeros* source = nullptr;
  if ((options_ & OptionSelection) != 0)
    source = &WinAffichage::InfosListe(3).Selection;
  else if ((options_ & OptionSecondeListe) != 0)
    source = &WinAffichage::InfosListe(3).Extraction;
  std::set<std::uint32_t> demandes;
  if (source) {
    for (std::uint32_t k = 1; k <= source->Nombre; ++k) {
      const std::uint32_t e = source->Valeur(k);
      // The items are kept as they were selected, for the filter at the end.
      demandes.insert(e);
      // The class goes in even when only its part is selected, as AjouterPartie refuses a part
      // without its class. The final filter removes it again if the caller wants nothing but the
      // selected items.
      AjouterClasse(e & 0xFFFF, numeros);
      if ((e >> 16) != 0) AjouterPartie(e >> 16, numeros);
    }
  } else {
    // The numbers are collected first so that the walk is over before AjouterClasse reads the same
    // table.
    std::vector<std::uint32_t> ordre;
    classes.Parcourir(IndexNom, [&] {
      ordre.push_back(classes.NumeroCourant());
      return false;
    });
    for (std::uint32_t c : ordre) AjouterClasse(c, numeros);
  }
  if ((options_ & OptionNiveaux) != 0) {
    // A set, so that a level found both in the forecast structures and among the listed classes
    // gets one heading. Classes without a level bring in level 0, which has its heading too.
    std::set<std::uint32_t> niveaux;
    for (std::uint32_t n : WinAffStructurePrev::NiveauxDesStructures()) niveaux.insert(n);
    for (std::size_t r = 1; r < elements_.size(); ++r)
      if (const TClasse* c = WinClasse::Unite().Vue().Si(elements_[r])) niveaux.insert(c->Niveau);
    for (std::uint32_t n : niveaux) {
      // The value 0xFFFF in the class half marks a heading and the high half then holds the level:
      // level 3 gives 0x3FFFF.
      const std::uint32_t element = 0xFFFFu | (n << 16);
      Numeroter(element, numeros);
    }
  }
  if ((options_ & OptionParties) != 0) {
    std::vector<std::uint32_t> ordre;
    parties.Parcourir(IndexNom, [&] {
      ordre.push_back(parties.NumeroCourant());
      return false;
    });
    // Parts come after the classes because a part whose class has no row is refused; this also
    // restricts them to the classes kept above.
    for (std::uint32_t p : ordre) AjouterPartie(p, numeros);
  }
  // Rows of a selection not asked to stay whole: only the items selected.
  if (source && (demandees_ & OptionSansFiltre) == 0) {
    // Row numbers are removed from the result but the tables keep their entries, so the remaining
    // numbers still lead to the right items. The test is on the request, since Normaliser sets
    // OptionSansFiltre in options_ in every case.
    std::erase_if(numeros, [&](std::uint32_t n) { return demandes.count(elements_[n]) == 0; });
    options_ &= static_cast<std::uint16_t>(~OptionSansFiltre);
  }
}

bool TSourceClasses::Construire(std::uint32_t numero, TLigneClasse& l) {
  // Returning false means the row cannot be built: here for a number outside the table, further
  // down for a class or part that has disappeared.
  if (numero == 0 || numero >= elements_.size()) return false;
  const std::uint32_t element = elements_[numero];
  l.Classe = static_cast<std::uint16_t>(element & 0xFFFF);
  l.Partie = static_cast<std::uint16_t>(element >> 16);
  if (l.Classe == 0xFFFF) {
    // A level's heading.
    l.GenreLigne = LigneNiveau;
    // In a heading's item the high half is the level, not a part.
    l.Niveau = l.Partie;
    l.Selectionnable = false;
    const std::uint32_t niveau = l.Partie;
    l.Besoins = WinAffStructurePrev::BesoinsNiveau(niveau);
    WinMEF::Unite().Parcourir(0, [&] {
      const TMEF* m = WinMEF::Unite().Tampon();
      // The students planned for the level are added up over the MEF attached to it; the heading
      // shows this total.
      if (m->Niveau == niveau) l.EffectifMEF += m->EffectifMEF;
      return false;
    });
    const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
    WinClasse::Unite().Parcourir(0, [&] {
      const TClasse* c = WinClasse::Unite().Tampon();
      if (c->Niveau != niveau) return false;
      // The default class is left out of the number of classes.
      if (WinClasse::Unite().NumeroCourant() != parDefaut) ++l.NombreClasses;
      l.EffectifClasses += c->Effectif;
      return false;
    });
    const std::string libelle = LibelleNiveau(niveau);
    l.TexteTri = libelle.substr(0, 255);
    // This must remain the formula of the level column under OptionNiveaux. The heading and its
    // classes then have the same value and text, and stay together in the list.
    l.ValeurTri = libelle.empty() ? static_cast<std::int32_t>(0x80000001u) : ~EntierEnTete(libelle);
    l.RangPartie = 1;
    // Filled last, because the text uses the needs and the headcount just stored in the row.
    l.Cellules[ColNiv] = ValeurColonneNiveau(ColNiv, l);
    return true;
  }
  const TClasse* c = WinClasse::Unite().Vue().Si(l.Classe);
  if (!c) return false;
  l.Niveau = static_cast<std::int32_t>(c->Niveau);
  l.Nouveau = std::find(nouvelles_.begin(), nouvelles_.end(), l.Classe) != nouvelles_.end();
  // A class whose calendar does not contain the selected period keeps its row but cannot be
  // selected, and the same goes for its parts.
  l.Selectionnable = (options_ & OptionCalendrier) == 0 ||
                     WinPeriode::PeriodeDansCalendrier(WinDomaine::PeriodeSelectionnee, c->Calendrier);
  l.RangNom = WinRessource::RangRessource(GR::Classe, l.Classe);
  if (l.Partie == 0) {
    l.GenreLigne = LigneClasse;
    // Columns are numbered from 1, so cell 0 is not filled.
    for (std::uint8_t k = 1; k < NombreColonnes; ++k)
      l.Cellules[k] = ValeurColonneClasse(k, l.Classe, options_);
    // A new row gets no sort text or value, so that several new classes are ordered by their name
    // rank whatever the column.
    if (!l.Nouveau) {
      // A column number outside the catalogue falls back on the name instead of reading past the
      // cells.
      const TValeurColonne& v = l.Cellules[colonne_ < NombreColonnes ? colonne_ : std::uint8_t{ColNom}];
      l.TexteTri = v.Texte.substr(0, 255);
      l.ValeurTri = v.Valeur;
    }
    return true;
  }
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(l.Partie);
  // A part that now belongs to another class makes the item out of date, and the row is refused.
  if (!p || p->Classe != l.Classe) return false;
  l.GenreLigne = LignePartie;
  // Under its class: the class's keys, then the partition's and the part's ranks.
  if (!l.Nouveau) {
    // The class's cell is computed again here, with the same cut at 255 characters, so that part
    // and class have identical keys: sorted by name, a part of "6A" has the sort text "6A".
    const TValeurColonne v = ValeurColonneClasse(colonne_ < NombreColonnes ? colonne_ : std::uint8_t{ColNom},
                                                 l.Classe, options_);
    l.TexteTri = v.Texte.substr(0, 255);
    l.ValeurTri = v.Valeur;
  }
  l.RangPartition = Xi::RangDe(WinPartition::Unite().Handle(), p->Partition, IndexNom);
  l.RangPartie = WinRessource::RangRessource(GR::PartieDeClasse, l.Partie);
  for (std::uint8_t k = 1; k < NombreColonnes; ++k) l.Cellules[k] = ValeurColonnePartie(k, l.Partie);
  return true;
}

std::uint32_t TSourceClasses::RangDeElement(std::uint32_t element) const {
  // The item leads to its row number, which RangDe turns into the position in the sorted list. 0
  // means the item has no row.
  const auto it = numeros_.find(element);
  return it == numeros_.end() ? 0 : RangDe(it->second);
}

const TLigneClasse* TSourceClasses::LigneDeElement(std::uint32_t element) const {
  const auto it = numeros_.find(element);
  return it == numeros_.end() ? nullptr : LigneDe(it->second);
}

std::uint32_t TSourceClasses::NombreClasses() const {
  std::uint32_t n = 0;
  for (std::uint32_t r = 1; r <= Nombre(); ++r)
    if (Ligne(r)->GenreLigne == LigneClasse) ++n;
  return n;
}

std::uint32_t TSourceClasses::RangDuTexte(const std::string& texte) const {
  // Cut to the length of the sort texts, without which a longer text would not match its own row.
  const std::string cherche = texte.substr(0, 255);
  // The first row by (sort text, selectable first) at or after the text.
  const TLigneClasse* trouvee = nullptr;
  for (std::uint32_t r = 1; r <= Nombre(); ++r) {
    const TLigneClasse* l = Ligne(r);
    // All rows are examined because the list may be ordered by a value rather than by its text.
    // Among "4B", "5A" and "6C", looking for "5" skips the first and keeps "5A" as the smallest
    // that remains.
    if (ComparerTexteLocale(l->TexteTri, cherche, true) < 0) continue;
    if (!trouvee) {
      trouvee = l;
      continue;
    }
    const int c = ComparerTexteLocale(l->TexteTri, trouvee->TexteTri, true);
    if (c < 0 || (c == 0 && l->Selectionnable && !trouvee->Selectionnable)) trouvee = l;
  }
  // With no match, or one that cannot be selected, the last row is given, which is 0 for an empty
  // list.
  if (!trouvee || !trouvee->Selectionnable) return Nombre();
  // A part leads to the row of its class; if the class was filtered out, the part's own row is
  // used.
  if (trouvee->GenreLigne != LigneClasse)
    if (const std::uint32_t rang = RangDeElement(trouvee->Classe)) return rang;
  return RangDeElement(trouvee->Element());
}

std::uint32_t TSourceClasses::RangSuivantManquant(std::uint8_t colonne, std::uint32_t rang) const {
  const TLigneClasse* depart = Ligne(rang);
  if (!depart || colonne >= NombreColonnes) return 0;
  // The search starts below the given row and does not return to the top. It stays on the same
  // kind of row, so that from a class the next empty cell is not that of a part. 0 means there is
  // none.
  for (std::uint32_t r = rang + 1; r <= Nombre(); ++r) {
    const TLigneClasse* l = Ligne(r);
    if (l->Selectionnable && l->GenreLigne == depart->GenreLigne && l->Cellules[colonne].Manquant)
      return r;
  }
  return 0;
}

// ---- Items

bool ElementDeRessourceClasse(std::uint32_t classe, std::uint32_t genre, std::uint32_t sous,
                              std::uint32_t genreSous, std::uint32_t& element) {
  // Set first, so that a refusal leaves 0 in the output and not an old item.
  element = 0;
  if (genre != 2) return false;
  // A class given as its own sub-resource is the class itself, with an empty high half.
  if (genreSous == 2 && sous == classe) {
    element = classe;
    return true;
  }
  if (genreSous == 3) {
    element = classe + (sous << 16);
    return true;
  }
  return false;
}

bool RessourceDElementClasse(std::uint32_t element, std::uint32_t& classe,
                             std::uint32_t& genreClasse, std::uint32_t& numero,
                             std::uint32_t& genre) {
  classe = element & 0xFFFF;
  genreClasse = 2;
  // Anything in the high half means a part: 327692 gives part 5 of class 12, while 12 alone gives
  // the class.
  if (element > 0xFFFF) {
    genre = 3;
    numero = element >> 16;
  } else {
    genre = 2;
    numero = classe;
  }
  return true;
}

// ---- Extraction

bool DefinirExtractionClasseDe(std::uint32_t classe, bool valeur) {
  TUniteTable& u = WinClasse::Unite();
  if (!WinClasse::Unite().Vue().Si(classe)) return false;
  return UniteTable::SurLArticle(u, classe, [&] {
    // The default class cannot be extracted; the result is then false, as for an unknown class.
    if (u.EstParDefaut()) return false;
    TClasse* c = WinClasse::Unite().Tampon();
    // A flag already at the wanted value counts as a success and saves a write.
    if (c->EstExtraite == valeur) return true;
    // A working flag: no change of the base to record.
    c->EstExtraite = valeur;
    return Xi::Modifier(u.Handle());
  });
}

void ExtraireClasses(std::uint8_t mode) {
  std::set<std::uint32_t> selection;
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t k = 1; k <= s.Nombre; ++k) {
    std::uint32_t classe = 0, genreClasse = 0, numero = 0, genre = 0;
    RessourceDElementClasse(s.Valeur(k), classe, genreClasse, numero, genre);
    // A selected part counts for its class, since extraction applies to whole classes; the set
    // absorbs the repeats.
    selection.insert(classe);
  }
  TUniteTable& u = WinClasse::Unite();
  // Numbers and flags are copied before any change, because the loop below writes to the table
  // that this walk reads.
  std::vector<std::pair<std::uint32_t, bool>> classes;
  u.Parcourir(0, [&] {
    classes.emplace_back(u.NumeroCourant(), WinClasse::Unite().Tampon()->EstExtraite);
    return false;
  });
  for (const auto& [classe, extraite] : classes) {
    DefinirExtractionClasseDe(classe,
                              WinAffichage::ExtraitSelonMode(mode, selection.count(classe) != 0, extraite));
  }
  // One refresh after the loop, not one per class changed.
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void Initialiser() {
  Crochets::Declarer("WinAffClasse::Services", "zem_ui_resources_classes", Services,
                     {ZEM_CROCHET(TServices, Statistiques, "FicCommandesModification"),
                      ZEM_CROCHET(TServices, TauxOccupation, "FicCommandesModification"),
                      ZEM_CROCHET(TServices, PreparationServicesAffichee, "FicAffPreparationService"),
                      ZEM_CROCHET_TARDIF(TServices, Bip, "FicListeClasse")});
  // This empties every hook, so the modules that fill them have to do it after this function has
  // run.
  Services = {};
  Traduction::AjouterTextes(Textes);
  InitialiserTextesEdition();
  TypeInfosListe& i = WinAffichage::InfosListe(3);
  // For a part the class is worked out as well but not passed on, as this conversion returns a
  // single resource.
  i.ElementVersRessource = [](std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
    std::uint32_t classe = 0, genreClasse = 0;
    return RessourceDElementClasse(element, classe, genreClasse, numero, genre);
  };
  // The way back needs the table, because a part's item contains its class. An unknown part, or
  // another kind of resource, gives 0.
  i.RessourceVersElement = [](std::uint32_t numero, std::uint32_t genre) -> std::uint32_t {
    if (genre == 2) return numero;
    if (genre == 3) {
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(numero);
      return p ? p->Classe + (numero << 16) : 0;
    }
    return 0;
  };
  // A print and an export go through the classes (and their parts) as the
  // list sorts them; a part's row gives its class as second number.
  static const auto lignesDeLaListe = [](std::uint16_t code) {
    const WinTri::TEtatTri& etat = WinTri::Etat();
    // A sort variant outside the three known ones falls back on the first, and on the next line a
    // column outside the catalogue falls back on the name.
    const std::uint8_t tri = etat.Reglages.Classes[etat.VarianteClasses < 3 ? etat.VarianteClasses : 0];
    TSourceClasses source(tri >= 1 && tri < NombreColonnes ? tri : std::uint8_t{ColNom}, code);
    // The source is local to the call, so its rows have to be built here before they are counted.
    source.Actualiser();
    std::vector<WinPrUtl::TLigneListeImprimee> lignes;
    for (std::uint32_t r = 1; r <= source.Nombre(); ++r) {
      // Level headings match neither test below and so are left out of the print and the export.
      const TLigneClasse& l = *source.Ligne(r);
      if (l.GenreLigne == LigneClasse)
        lignes.push_back({l.Classe, WinPrUtl::GenreClasse, 0});
      else if (l.GenreLigne == LignePartie)
        lignes.push_back({l.Partie, WinPrUtl::GenrePartie, l.Classe});
    }
    return lignes;
  };
  WinPrUtl::Services.InitialiserListeClasses = lignesDeLaListe;
  // The export reuses the lines prepared for the print, with kind 0 for a class and 1 for a part.
  // The shared function is static, which lets this lambda use it without capturing anything.
  WinExpor::Services.LignesClasses = [] {
    std::vector<WinExpor::TLigneListe> rangs;
    for (const WinPrUtl::TLigneListeImprimee& l : lignesDeLaListe(40))
      rangs.push_back({l.Ressource, static_cast<std::uint8_t>(l.Genre == WinPrUtl::GenreClasse ? 0 : 1)});
    return rangs;
  };
}

}  // namespace zem::WinAffClasse
