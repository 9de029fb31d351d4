/*
 * Describes the columns of the teacher lists and builds the sorted rows shown, printed and
 * exported from them. A catalogue gives each column its functions for text, sort value and
 * emptiness; they read the current record of the teachers' table, so that table must be placed on
 * the teacher first, mostly through AppliquerA. TSourceProfesseurs picks the teachers by its
 * options, runs the catalogue on each to fill a row and orders the rows with Avant. Figures
 * computed elsewhere come through the hooks of Services, which may be unset. The rest counts class
 * councils, lists the meeting rooms and sets the extraction flag.
 */
#include "ui/resources/teachers/WinAffProfesseur.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/lists/WinTri.h"
#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "exchange/text/WinExpor.h"
#include "store/Xi.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/resources/replacements/WinAffRemplacement.h"

namespace zem::WinAffProfesseur {

namespace {

namespace P = WinProfesseur;
using TP = TProfesseur;
using G = TGenreEdition;
using A = TAlignement;

// The key ending in ServiceComplet carries "Heures supplémentaires":
// TexteServiceCompletProfesseurCourant shows it when the balance is above zero.
const Traduction::TTexte Textes[] = {
    {"WinAffVSProfesseurServiceIncomplet", "Service incomplet"},
    {"WinAffVSProfesseurServiceComplet", "Heures supplémentaires"},
    {"FicRessoTous", "Tous"},
    {"WinAffProfesseurAucune", "Aucune"},
    {"WinAffProfesseurSingulier", "professeur"},
    {"WinAffProfesseurPluriel", "professeurs"},
};

// The current teacher's record (nil without one).
const TP* Courant() {
  // Champ and Details rely on this test, so that the buffer is not read when the table stands on
  // no record.
  return P::Unite().NumeroCourant() != 0 ? P::Unite().Tampon() : nullptr;
}
// Reads one field of the current teacher by pointer to member. Without a teacher it gives the
// type's empty value: 0, false or an empty text.
template <class V>
V Champ(V TP::*champ) {
  const TP* p = Courant();
  return p ? p->*champ : V{};
}
// The current teacher's details record (nil without one), its table's
// position moved to it.
const TInfosProfesseur* Details() {
  // Read only: a teacher without details shows none (showing a list makes
  // no record and leaves the base unmodified).
  if (!Courant() ||
      !WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(P::Unite().NumeroCourant()))
    return nullptr;
  return WinInfosProfesseur::Unite().Tampon();
}
std::string TexteDuree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}
std::string TexteDate(TDateTime date) {
  return date != 0 ? FormatDateTime("dd/mm/yyyy", date) : std::string();
}
// Whole days, so two times of the same day sort as equal. The floor goes down for negative dates
// too, where a plain cast would go towards zero.
std::int32_t Jours(TDateTime date) { return static_cast<std::int32_t>(std::floor(date)); }
// The label of a record of a table of reference (grade, modalities...).
std::string CodeDe(const char* table, std::uint32_t numero) {
  // A table that is not found and a number 0 both give an empty text.
  TUniteTable* u = UniteTable::Trouver(table);
  return u && numero != 0 ? u->TexteDuChamp(numero, 3) : std::string();
}
std::int32_t Statistique(int champ) {
  // An unset hook reads as 0, which these columns show as a real figure.
  return Services.Statistique ? Services.Statistique(P::Unite().NumeroCourant(), champ) : 0;
}
// The emptiness test of columns whose zero means something: with it,
// ValeurTriColonneProfesseurCourant leaves a zero at 0 instead of sending it to the end.
bool Jamais() { return false; }

// The text of a gap length in seconds: hours and minutes, the minutes
// rounded up past 30 seconds, a blank before hours under 10.
std::string TexteSecondes(std::int32_t secondes) {
  std::int32_t minutes = secondes / 60;
  // Exactly 30 seconds are dropped: 3570 gives " 0h59", while 3571 becomes 60 minutes and gives "
  // 1h00".
  if (secondes % 60 > 30) ++minutes;
  const std::int32_t heures = minutes / 60;
  std::string t = heures < 10 ? " " : "";
  t += IntToStr(heures);
  t += 'h';
  const std::int32_t m = minutes % 60;
  if (m < 10) t += '0';
  t += IntToStr(m);
  return t;
}

// The two gap-length counters (places) as seconds.
std::int32_t TrouCumul() {
  // Added and multiplied in 64 bits, since the product by 3600 passes 32 bits from about 600,000
  // places. The divisor is at least 1. With 2 places an hour, 5 places make 9000 seconds, shown as
  // " 2h30".
  const std::int64_t places = static_cast<std::int64_t>(Statistique(4)) + Statistique(5);
  const std::int64_t parHeure =
      std::max<std::int32_t>(1, WinPreference::InfosBaseCourante().PlacesParHeure);
  return static_cast<std::int32_t>(places * 3600 / parHeure);
}

// Without a Valeur the column sorts by its text, empty ones last. The default genre Aucune makes
// the column greyed in EstColonneProfesseurGrisee.
TypeColonneProfesseur Texte(std::function<std::string()> texte, G genre = G::Aucune,
                            std::int32_t longueur = 0, bool obligatoire = false) {
  TypeColonneProfesseur c;
  c.Texte = std::move(texte);
  c.GenreEdition = genre;
  c.LongueurMax = longueur;
  c.Obligatoire = obligatoire;
  return c;
}
// A value whose zero is a real value (never empty), right-aligned.
TypeColonneProfesseur Nombre(std::function<std::int32_t()> valeur,
                             std::function<std::string()> texte = {}, G genre = G::Aucune) {
  // When no text function is given, TexteColonneProfesseurCourant prints the value itself.
  TypeColonneProfesseur c;
  c.Alignement = A::Droite;
  c.Valeur = std::move(valeur);
  c.Texte = std::move(texte);
  c.EstVide = &Jamais;
  c.GenreEdition = genre;
  return c;
}
TypeColonneProfesseur Statistiques(int champ) {
  return Nombre([champ] { return Statistique(champ); });
}
// A date of the details: its text, whole days as its value, no emptiness test.
TypeColonneProfesseur DateDetails(TDateTime TInfosProfesseur::*champ) {
  // With no EstVide, a date of 0 is taken as empty and sorts as MaxInt: teachers without the date,
  // or without details, come last.
  TypeColonneProfesseur c;
  c.Texte = [champ] {
    const TInfosProfesseur* d = Details();
    return d ? TexteDate(d->*champ) : std::string();
  };
  c.Valeur = [champ] {
    const TInfosProfesseur* d = Details();
    return d ? Jours(d->*champ) : 0;
  };
  c.GenreEdition = G::Date;
  return c;
}
// The lambda keeps the table pointer for the life of the catalogue, so the name passed must live
// as long, as a literal does.
TypeColonneProfesseur CodeDetails(std::uint32_t TInfosProfesseur::*champ, const char* table) {
  return Texte(
      [champ, table] {
        const TInfosProfesseur* d = Details();
        return d ? CodeDe(table, d->*champ) : std::string();
      },
      G::Choix);
}
// A check picture drawn when the flag is set: emptiness only.
TypeColonneProfesseur Coche(bool TP::*champ, G genre) {
  // With neither Texte nor Valeur the column's text is empty, and its sort value is 0 when the
  // flag is set and 1 when it is not: checked teachers come first.
  TypeColonneProfesseur c;
  c.EstVide = [champ] { return !Champ(champ); };
  c.GenreEdition = genre;
  return c;
}
std::string Joints(std::int32_t a, std::int32_t b) { return IntToStr(a) + "-" + IntToStr(b); }

// Nothing here captures a teacher: each function looks up the current one when called, which lets
// one catalogue serve every row.
std::array<TypeColonneProfesseur, NombreColonnes> Catalogue() {
  std::array<TypeColonneProfesseur, NombreColonnes> t{};
  t[ColProfBidon].GenreEdition = G::Autre;
  t[ColProfCiv] = Texte(&P::CiviliteProfesseurCourant, G::Choix);
  // The limits of 30 for the name, 16 for the first name and 60 for the e-mail are those of
  // LongueurMax in the identity sheet; keep both in step.
  t[ColProfNom] = Texte([] { return Champ(&TP::Nom).str(); }, G::Texte, 30, true);
  t[ColProfNom].Modifier = [](const std::string& v) { return P::ModifierNomProfesseurCourant(v); };
  t[ColProfPrenom] = Texte([] { return Champ(&TP::Prenom).str(); }, G::Texte, 16);
  t[ColProfPrenom].Modifier = [](const std::string& v) {
    return P::ModifierPrenomProfesseurCourant(v);
  };
  t[ColProfFamille] = Texte(
      [] {
        // Family 0 means that none is displayed, and the column is then empty.
        const std::uint32_t famille =
            WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 2);
        return famille != 0
                   ? WinAffFamille::NomSousFamilleDeLElement(famille, P::Unite().NumeroCourant())
                   : std::string();
      },
      G::Autre);
  t[ColProfAbreviation] = Texte([] { return Champ(&TP::Abrev).str(); }, G::Texte, 5);
  t[ColProfAbreviation].Modifier = [](const std::string& v) {
    return P::ModifierAbrevProfesseurCourant(v);
  };
  t[ColProfApp] = Nombre([] { return Champ(&TP::QuotiteService); },
                         [] { return TexteDuree(Champ(&TP::QuotiteService)); }, G::Duree);
  t[ColProfOcc] = Nombre(
      [] { return WinTauxOccupation::OccupationRessourceCourante(TGenreRessource::Professeur); },
      [] {
        return WinTauxOccupation::TexteOccupation(TGenreRessource::Professeur,
                                                  P::Unite().NumeroCourant());
      });
  t[ColProfTrouGlobal] = Statistiques(0);
  // Sorted on the exact seconds, although the text is rounded to the minute: two rows that read
  // alike may still have a fixed order between them.
  t[ColProfTrouCumul] = Nombre(&TrouCumul, [] { return TexteSecondes(TrouCumul()); });
  t[ColProfTrouDemiHeure] = Statistiques(1);
  t[ColProfTrou1h] = Statistiques(2);
  t[ColProfTrouNh] = Statistiques(3);
  t[ColProfCoursIsoles] = Statistiques(6);
  t[ColProfDemiJour] = Nombre([] { return Statistique(7); },
                              [] {
                                // The counter is in half units: 7 is shown as "3,5" and 6 as "3".
                                const std::int32_t v = Statistique(7);
                                return IntToStr(v / 2) + (v % 2 != 0 ? ",5" : "");
                              });
  t[ColProfPond] = Nombre(&P::OccupationPondereeProfesseurCourant,
                          &P::TexteOccupationPondereeProfesseurCourant);
  t[ColProfAHE] = Nombre(&P::AHEProfesseurCourant, &P::TexteAHEProfesseurCourant, G::Editeur);
  t[ColProfDecharge] =
      Nombre(&P::DechargeProfesseurCourant, &P::TexteDechargeProfesseurCourant, G::Editeur);
  // Sorts on the signed balance, so the largest shortfalls come first and a balance of 0 keeps its
  // place between shortfalls and overtime.
  t[ColProfHSA] =
      Nombre(&HeuresSupplementairesProfesseurCourant, &TexteHeuresSupplementairesProfesseurCourant);
  t[ColProfDisci] = Texte(
      [] {
        // Without this test the lookup would run with discipline 0 when there is no current
        // teacher.
        return Courant() ? WinDiscipline::NomEtLibelleDiscipline(Champ(&TP::Discipline), " ")
                         : std::string();
      },
      G::Choix);
  TypeColonneProfesseur& mh = t[ColProfMh];
  mh.Alignement = A::Centre;
  mh.Texte = [] {
    return IntToStr(Champ(&TP::MaxHeuresParJour)) + "-" + IntToStr(Champ(&TP::MaxHeuresMatin)) +
           "-" + IntToStr(Champ(&TP::MaxHeuresApresMidi));
  };
  // Packs the three limits into one number, the daily one weighing most: 6, 4 and 3 give 6403. All
  // three at 0 give 0, which sorts last.
  mh.Valeur = [] {
    return Champ(&TP::MaxHeuresParJour) * 1000 + Champ(&TP::MaxHeuresMatin) * 100 +
           Champ(&TP::MaxHeuresApresMidi);
  };
  mh.GenreEdition = G::Autre;
  TypeColonneProfesseur& plg = t[ColProfPLG];
  plg.Alignement = A::Centre;
  plg.Texte = [] { return Joints(Champ(&TP::JoursLibresGarantis), Champ(&TP::DemiJoursLibresGarantis)); };
  // Negated so that the most guaranteed free time comes first: 1 day and 2 half-days give -102,
  // ahead of 0 and 2, which give -2. Nothing guaranteed gives 0 and goes last.
  plg.Valeur = [] {
    return -(Champ(&TP::JoursLibresGarantis) * 100 + Champ(&TP::DemiJoursLibresGarantis));
  };
  plg.GenreEdition = G::Autre;
  TypeColonneProfesseur& djt = t[ColProfDJT];
  djt.Alignement = A::Centre;
  djt.Texte = [] {
    return Joints(Champ(&TP::MaxMatinsTravailles), Champ(&TP::MaxApresMidisTravailles));
  };
  // A count of 8 adds nothing. 4 mornings and 3 afternoons give -430, 8 and 3 give -30, and 8 with
  // 8 gives 0, which is sent to the end.
  djt.Valeur = [] {
    const std::int32_t m = Champ(&TP::MaxMatinsTravailles);
    const std::int32_t a = Champ(&TP::MaxApresMidisTravailles);
    return (m == 8 ? 0 : -100 * m) + (a == 8 ? 0 : -10 * a);
  };
  djt.GenreEdition = G::Autre;
  t[ColProfTravDemi] = Coche(&TP::TravailEnDemiJournee, G::Autre);
  t[ColProfSta] = Texte(&P::StatutProfesseurCourant, G::Statut);
  // A constant value that is never empty makes every row tie, so that the text alone decides.
  // Without these two lines, rows with an empty text would be put last.
  t[ColProfSta].Valeur = [] { return 0; };
  t[ColProfSta].EstVide = &Jamais;
  // Subtracted from MaxInt to sort the most absences first; a teacher with none gets MaxInt
  // itself.
  t[ColProfAbs] = Nombre([] { return MaxInt - P::DemiJourneesAbsenceProfesseurCourant(); },
                         [] { return IntToStr(P::DemiJourneesAbsenceProfesseurCourant()); });
  // The cell has no text of its own: the counts to show are in the row's Conseils and
  // ConseilsMarques. The sort puts the most councils first.
  t[ColProfCns] = Nombre(
      [] { return MaxInt - NombreConseilsProfesseur(P::Unite().NumeroCourant(), false); },
      [] { return std::string(); });
  t[ColProfCns].Alignement = A::Gauche;
  t[ColInfosProf] = Texte([] { return Champ(&TP::Infos).str(); }, G::Texte, 40);
  t[ColInfosProf].Modifier = [](const std::string& v) {
    return P::ModifierInfosProfesseurCourant(v);
  };
  // Same reversal as for the absences: the highest maximum comes first.
  t[ColProfHSMax] = Nombre([] { return MaxInt - Champ(&TP::MaxHeuresServices); },
                           [] { return TexteDuree(Champ(&TP::MaxHeuresServices)); }, G::Nombre);
  t[ColProfRempPotentiel] = Coche(&TP::RemplacantPotentiel, G::Bascule);
  t[ColProfHeuresP1] = Texte([] { return IntToStr(Champ(&TP::NombreHeuresP1)); }, G::Autre);
  t[ColProfHeuresP1].Alignement = A::Droite;
  t[ColProfClasses] = Texte(&TexteClassesProfesseurCourant);
  t[ColProfEmail] = Texte([] { return Champ(&TP::EMail).str(); }, G::Texte, 60);
  t[ColProfEmail].Modifier = [](const std::string& v) {
    return P::ModifierEMailProfesseurCourant(v);
  };
  t[ColProfCodeGrade] = CodeDetails(&TInfosProfesseur::Grade, "GRADE");
  t[ColProfDateGrade] = DateDetails(&TInfosProfesseur::DateGrade);
  TypeColonneProfesseur& echelon = t[ColProfEchelonGrade];
  echelon.Alignement = A::Droite;
  // Step 0 is shown as nothing, and its value 0 sorts last.
  echelon.Texte = [] {
    const TInfosProfesseur* d = Details();
    return d && d->EchelonGrade != 0 ? IntToStr(d->EchelonGrade) : std::string();
  };
  echelon.Valeur = [] {
    const TInfosProfesseur* d = Details();
    return d ? d->EchelonGrade : 0;
  };
  echelon.GenreEdition = G::Nombre;
  TypeColonneProfesseur& dateEchelon = t[ColProfDateEchelon];
  dateEchelon.Texte = [] { return TexteDate(Champ(&TP::DateEntreeEchelon)); };
  dateEchelon.Valeur = [] { return Jours(Champ(&TP::DateEntreeEchelon)); };
  dateEchelon.GenreEdition = G::Date;
  t[ColProfModAffectatuin] =
      CodeDetails(&TInfosProfesseur::ModaliteAffectation, "MODALITEAFFECTATION");
  t[ColProfDateAffectation] = DateDetails(&TInfosProfesseur::DateAffectation);
  t[ColProfModService] = CodeDetails(&TInfosProfesseur::ModaliteService, "MODALITESERVICE");
  t[ColProfDateInspection] = DateDetails(&TInfosProfesseur::DateInspection);
  t[ColProfFonction] = CodeDetails(&TInfosProfesseur::FonctionProf, "FONCTIONPROF");
  t[ColProfNatureSupport] = CodeDetails(&TInfosProfesseur::NatureSupport, "NATURESUPPORT");
  TypeColonneProfesseur& support = t[ColProfSupport];
  // A teacher without details has an empty text here, although Valeur gives him the same 0 as
  // "Principal"; the text then separates them in the sort.
  support.Texte = [] {
    const TInfosProfesseur* d = Details();
    if (!d) return std::string();
    switch (d->Support) {
      case 0: return std::string("Principal");
      case 1: return std::string("Secondaire");
      case 2: return std::string("Gelé");
      default: return std::string("??");
    }
  };
  support.Valeur = [] {
    const TInfosProfesseur* d = Details();
    return d ? static_cast<std::int32_t>(d->Support) : 0;
  };
  // 0 stands for "Principal", a real value, and must not be treated as empty.
  support.EstVide = &Jamais;
  support.GenreEdition = G::Valeurs;
  // Shares the sort value of the overtime column, so incomplete services come first, then the
  // balanced ones, whose text is empty, then those with overtime.
  t[ColProfCDS] = Nombre(&HeuresSupplementairesProfesseurCourant, &TexteServiceCompletProfesseurCourant);
  t[ColProfCDS].Alignement = A::Gauche;
  t[ColProfSalleRencontre] = Texte(
      [] {
        return Services.SalleRencontre ? Services.SalleRencontre(P::Unite().NumeroCourant())
                                       : std::string();
      },
      G::Choix);
  t[ColProfCivPrenomNom] = Texte(&TexteCivilitePrenomNomProfesseurCourant);
  t[ColProfNomEtPrenom] = Texte([] { return Courant() ? P::LibelleProfesseurCourant(2) : std::string(); });
  // Two columns from the same hook, which tells them apart by the flag. The flag is copied into
  // each lambda, because the loop's pair is gone when the lambda runs.
  for (const auto& [colonne, prenom] :
       {std::pair{ColProfNomProfesseurGEP, false}, std::pair{ColProfPrenomProfesseurGEP, true}})
    t[colonne] = Texte(
        [prenom = prenom] {
          return Services.ProfesseurImporte
                     ? Services.ProfesseurImporte(P::Unite().NumeroCourant(), prenom)
                     : std::string();
        },
        G::Choix);
  // MaxInt stands for a rate that cannot be given, as when the hook is unset. Negating puts the
  // highest rates first, with MaxInt ahead of them all.
  t[ColProfTOP] = Nombre(
      [] {
        const std::int32_t n = Services.TauxOccupation
                                   ? Services.TauxOccupation(P::Unite().NumeroCourant())
                                   : MaxInt;
        return n == MaxInt ? -MaxInt : -n;
      },
      [] {
        const std::int32_t n = Services.TauxOccupation
                                   ? Services.TauxOccupation(P::Unite().NumeroCourant())
                                   : MaxInt;
        // From 100000 up, MaxInt included, the text is "XXX"; 85 gives "85%".
        return n < 100000 ? IntToStr(n) + "%" : std::string("XXX");
      });
  t[ColProfMatierePref] = Texte(
      [] { return Courant() ? P::LibelleMatiereProfesseurCourant() : std::string(); }, G::Choix);
  // Sorted like the rate above, but a missing rate is left blank here, and "XXX" is kept for
  // 100000 and more.
  t[ColProfTOPRencontre] = Nombre(
      [] {
        const std::int32_t n = Services.TauxRencontre
                                   ? Services.TauxRencontre(P::Unite().NumeroCourant())
                                   : MaxInt;
        return n == MaxInt ? -MaxInt : -n;
      },
      [] {
        const std::int32_t n = Services.TauxRencontre
                                   ? Services.TauxRencontre(P::Unite().NumeroCourant())
                                   : MaxInt;
        if (n == MaxInt) return std::string();
        return n < 100000 ? IntToStr(n) + "%" : std::string("XXX");
      });
  return t;
}

}  // namespace

const std::array<TypeColonneProfesseur, NombreColonnes>& Colonnes() {
  // Built on the first call and kept until the program ends, so references to a column stay valid.
  static const std::array<TypeColonneProfesseur, NombreColonnes> colonnes = Catalogue();
  return colonnes;
}

std::string TexteColonneProfesseurCourant(std::uint8_t colonne) {
  if (colonne >= NombreColonnes) return std::string();
  const TypeColonneProfesseur& c = Colonnes()[colonne];
  // Texte goes before Valeur, which for many columns is only a sort key: without that order the
  // guaranteed free time would show -102 instead of "1-2".
  if (c.Texte) return c.Texte();
  if (c.Valeur) return IntToStr(c.Valeur());
  return std::string();
}

// Smaller values come first in Avant. A zero that counts as empty becomes MaxInt and goes to the
// end, unless the column's EstVide says it is a real value. Columns without Valeur give 0 when
// filled and 1 when empty, and Avant then compares the texts.
std::int32_t ValeurTriColonneProfesseurCourant(std::uint8_t colonne) {
  if (colonne >= NombreColonnes) return 0;
  const TypeColonneProfesseur& c = Colonnes()[colonne];
  if (c.Valeur) {
    const std::int32_t v = c.Valeur();
    return v == 0 && (!c.EstVide || c.EstVide()) ? MaxInt : v;
  }
  if (c.EstVide) return c.EstVide() ? 1 : 0;
  if (c.Texte) return c.Texte().empty() ? 1 : 0;
  return 0;
}

bool EstVideColonneProfesseurCourant(std::uint8_t colonne) {
  if (colonne >= NombreColonnes) return false;
  const TypeColonneProfesseur& c = Colonnes()[colonne];
  // The column's own test takes precedence; then a zero value, then an empty text. A column with
  // none of the three is never empty.
  if (c.EstVide) return c.EstVide();
  if (c.Valeur) return c.Valeur() == 0;
  if (c.Texte) return c.Texte().empty();
  return false;
}

// Places the table on the given teacher for the time of the call. If AppliquerA does not run the
// function, the text stays empty.
std::string TexteColonneProfesseur(std::uint8_t colonne, std::uint32_t professeur) {
  std::string texte;
  P::Unite().AppliquerA(professeur, [&] {
    texte = TexteColonneProfesseurCourant(colonne);
    return true;
  });
  return texte;
}

std::int32_t HeuresSupplementairesProfesseurCourant() {
  if (!Courant()) return 0;
  // All in minutes: 1110 of weighted occupation, 60 of AHE and no discharge against a service of
  // 1080 give 90; 1020 in place of 1110 gives 0. The sum is made in 64 bits and held between
  // -MaxInt and MaxInt, so its sign can always be changed.
  const std::int64_t v = static_cast<std::int64_t>(P::OccupationPondereeProfesseurCourant()) +
                         P::AHEProfesseurCourant() + P::DechargeProfesseurCourant() -
                         Champ(&TP::QuotiteService);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -MaxInt, MaxInt));
}

std::string TexteHeuresSupplementairesProfesseurCourant() {
  // No teacher gives an empty text, not a duration of zero.
  return Courant() ? TexteDuree(HeuresSupplementairesProfesseurCourant()) : std::string();
}

std::string TexteServiceCompletProfesseurCourant() {
  // A balance of exactly 0 gives an empty text, and so does the absence of a teacher.
  const std::int32_t h = HeuresSupplementairesProfesseurCourant();
  if (h < 0) return Traduction::Traduire("WinAffVSProfesseurServiceIncomplet");
  if (h > 0) return Traduction::Traduire("WinAffVSProfesseurServiceComplet");
  return std::string();
}

std::string TexteClassesProfesseurCourant() {
  const std::uint32_t professeur = P::Unite().NumeroCourant();
  std::string texte;
  // Number 0 has to stop here: it would match any class whose main teacher field is 0.
  if (professeur == 0) return texte;
  const TVueTable<TClasse> vue = WinClasse::Unite().Vue();
  if (!vue.Handle()) return texte;
  // Walks the name index, so the classes come out in name order. A class with the teacher in both
  // fields is listed once.
  for (auto c = vue.Curseur(WinClasse::IndexNom); c.Suivant();) {
    if (c->ProfPrincipal != professeur && c->ProfPrincipal2 != professeur) continue;
    if (!texte.empty()) texte += ", ";
    texte += c->Nom.str();
  }
  return texte;
}

std::string TexteCivilitePrenomNomProfesseurCourant() {
  if (!Courant()) return std::string();
  std::string texte;
  for (const std::string& mot :
       {P::CiviliteProfesseurCourant(), Champ(&TP::Nom).str(), Champ(&TP::Prenom).str()}) {
    // Empty words are skipped before the blank is added, so a missing title or first name leaves
    // no double or trailing blank.
    if (mot.empty()) continue;
    if (!texte.empty()) texte += ' ';
    texte += mot;
  }
  return texte;
}

bool EstColonneProfesseurGrisee(std::uint8_t options, std::uint8_t colonne) {
  // Tested before the read-only option: in work group 6 these two columns stay active even in a
  // read-only list.
  if ((colonne == ColProfRempPotentiel || colonne == ColProfHeuresP1) &&
      WinAffichage::GroupeDeTravailCourant == 6)
    return false;
  if ((options & OptionLectureSeule) != 0) return true;
  // The bounds test comes first and keeps the catalogue from being read out of range.
  return colonne >= NombreColonnes || Colonnes()[colonne].GenreEdition == G::Aucune;
}

bool HeuresP1Incompletes(std::uint32_t professeur) {
  // The weeks of the period chosen in the periods bar, within the year.
  const TypeDomaineHebdomadaire semaines =
      WinDomaine::SemainesSelectionnees * WinPreference::InfosBaseCourante().SemainesAnnee;
  return !WinAffRemplacement::PlagesPriorite1Completes(professeur, semaines);
}

// Counts the councils whose course the teacher takes part in, within the chosen period of
// councils, or in every period when none is chosen. With marques, only the councils flagged
// EstExtrait count.
std::int32_t NombreConseilsProfesseur(std::uint32_t professeur, bool marques) {
  namespace RCR = WinRelationCoursRessource;
  namespace CC = WinConseilDeClasse;
  if (!CC::Unite().Handle() || !P::ExisteProfesseur(professeur)) return 0;
  // The walk and the search below move these three tables. Construire calls this while filling a
  // row, and other columns may depend on where they stood.
  const TGardePosition liens(RCR::Unite()), cours(WinCours::Unite()), conseils(CC::Unite());
  const TVueTable<TSessionConseil> sessions = WinSessionConseil::Unite().Vue();
  std::vector<std::uint32_t> trouves;
  RCR::ParcourirCoursDeRessource(
      RCR::Professeur, professeur, WinCours::ConseilDeClasse,
      [&](void*) {
        const std::uint32_t c = RCR::Unite().Tampon()->Cours;
        // Reached only for council courses; one that no council refers to is skipped.
        if (!CC::ChercherConseilDeCours(c)) return false;
        const TConseilDeClasse& conseil = *CC::Unite().Tampon();
        // A council whose session cannot be found is left out, even when every period is accepted.
        const TSessionConseil* s = sessions.Si(conseil.Session);
        if (!s || (PeriodeConseilsChoisie != 0 && s->PeriodeSessionConseil != PeriodeConseilsChoisie))
          return false;
        if (marques && !conseil.EstExtrait) return false;
        trouves.push_back(CC::Unite().NumeroCourant());
        return false;
      },
      nullptr, true, true, true, TypeDomaineHebdomadaire::Intervalle(1, 52));
  // Several courses can lead to the same council. Sorting brings the repeats together for unique:
  // 7, 3, 7 counts as 2.
  std::sort(trouves.begin(), trouves.end());
  return static_cast<std::int32_t>(std::unique(trouves.begin(), trouves.end()) - trouves.begin());
}

std::string LibellePeriodeConseils() {
  const TPeriodeSessionConseil* p =
      PeriodeConseilsChoisie != 0 ? WinPeriodeSessionConseil::Unite().Vue().Si(PeriodeConseilsChoisie)
                                  : nullptr;
  // A chosen period that is no longer in the table reads as "Tous", like no choice at all.
  // Otherwise the first two characters of its label are shown.
  return p ? p->Libelle.str().substr(0, 2) : Traduction::Traduire("FicRessoTous");
}

// The default room heads the list and stands for "no room"; the others follow by name. Each has
// the number of its relations in the current meeting session.
TChoixSalles SallesRencontre() {
  namespace RS = WinRelationSessionRencontreProfSalle;
  TChoixSalles choix;
  const TVueTable<TSalle> salles = WinSalle::Unite().Vue();
  if (!salles.Handle()) return choix;
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  const std::uint32_t parDefaut = WinSalle::NumeroSalleParDefaut();
  const auto ajouter = [&](std::uint32_t salle) {
    std::uint32_t n = 0;
    // The default room is not counted: its number stays 0 and TexteChoixSalle leaves the cell
    // blank.
    if (salle != parDefaut && RS::Unite().Handle())
      RS::ParcourirRelationsDeLaSalle(salle, [&] {
        if (RS::Unite().Tampon()->SessionRencontre == session) ++n;
        return false;
      });
    // The two vectors grow together, because TexteChoixSalle reads both at the same row.
    choix.Salles.push_back(salle);
    choix.Professeurs.push_back(n);
  };
  ajouter(parDefaut);
  // The default room is already in first place and is skipped here to avoid a second row.
  for (auto c = salles.Curseur(WinSalle::IndexNom); c.Suivant();)
    if (c.Numero() != parDefaut) ajouter(c.Numero());
  return choix;
}

std::string TexteChoixSalle(const TChoixSalles& choix, std::uint32_t ligne, std::size_t colonne) {
  if (ligne >= choix.Salles.size()) return std::string();
  const std::uint32_t salle = choix.Salles[ligne];
  const bool aucune = salle == WinSalle::NumeroSalleParDefaut();
  // Column 0 is the room's name; any other column gives the count, blank at 0, "1 professeur" for
  // one and the plural from 2.
  if (colonne == 0)
    return aucune ? Traduction::Traduire("WinAffProfesseurAucune")
                  : WinSalle::Unite().Vue()[salle].Nom.str();
  const std::uint32_t n = choix.Professeurs[ligne];
  if (aucune || n == 0) return std::string();
  if (n == 1) return "1 " + Traduction::Traduire("WinAffProfesseurSingulier");
  return IntToStr(static_cast<std::int64_t>(n)) + " " + Traduction::Traduire("WinAffProfesseurPluriel");
}

// Leaves exactly one of the five choices, in this priority: selection, second list, session, all,
// extracted. Session with all gives session; none of them gives extracted. Other bits, such as
// OptionLectureSeule, are kept. Enumerer relies on this when it tests the options one by one.
std::uint8_t NormaliserOptions(std::uint8_t options) {
  if (options & OptionSelection)
    options &= static_cast<std::uint8_t>(~(OptionSecondeListe | OptionSession | OptionTous | OptionExtraits));
  else if (options & OptionSecondeListe)
    options &= static_cast<std::uint8_t>(~(OptionSession | OptionTous | OptionExtraits));
  else if (options & OptionSession)
    options &= static_cast<std::uint8_t>(~(OptionTous | OptionExtraits));
  else if (options & OptionTous)
    options &= static_cast<std::uint8_t>(~OptionExtraits);
  else
    options |= OptionExtraits;
  return options;
}

// ---- Rows

namespace {

// The order of the rows: those of a creation sequence first, then the sort
// value, the text in the locale's order ignoring case, the name.
bool Avant(const TLigneProfesseur& a, const TLigneProfesseur& b) {
  // New rows all have sort value 0 and an empty text, so the name rank orders them among
  // themselves. Equal rows give false at every step, as a sort's comparison must.
  if (a.Nouveau != b.Nouveau) return a.Nouveau;
  if (a.ValeurTri != b.ValeurTri) return a.ValeurTri < b.ValeurTri;
  if (a.CleTexte != b.CleTexte) return a.CleTexte < b.CleTexte;
  return a.RangNom < b.RangNom;
}

// Turns a text into a key whose plain byte order is the locale's order; std::string compares its
// characters as unsigned, as such a key needs. The length returned may exceed the buffer, hence
// the minimum before the resize.
std::string CleLocale(std::string_view texte) {
  std::string cle(texte.size() * 4 + 8, '\0');
  const std::size_t n = CleTexteLocale(texte, true, reinterpret_cast<std::uint8_t*>(cle.data()),
                                       cle.size());
  cle.resize(std::min(n, cle.size()));
  return cle;
}

}  // namespace

TSourceProfesseurs::TSourceProfesseurs(std::uint8_t colonneTri, std::uint8_t options,
                                       std::function<std::vector<std::uint32_t>()> selection)
    : TSourceLignes<TLigneProfesseur>(TDefinition{}),
      colonne_(colonneTri),
      options_(NormaliserOptions(options)),
      selection_(std::move(selection)) {
  // The base is first built with an empty definition, because the real one captures this and uses
  // members that are only constructed after the base. The source must therefore stay at its
  // address while in use.
  Redefinir(Definition());
}

TSourceProfesseurs::TDefinition TSourceProfesseurs::Definition() {
  TDefinition d;
  d.Enumerer = [this](std::vector<std::uint32_t>& numeros) { Enumerer(numeros); };
  d.Construire = [this](std::uint32_t n, TLigneProfesseur& l) { return Construire(n, l); };
  d.Avant = &Avant;
  // Tells the base class when the data changed. The sort column and the creation sequence are not
  // part of that counter, so changes to them call Invalider.
  d.Compteur = [] { return NetBase::Modification(NetBase::BaseCourante); };
  return d;
}

void TSourceProfesseurs::DefinirColonneTri(std::uint8_t colonne) {
  // Choosing the same column again keeps the rows already built.
  if (colonne == colonne_) return;
  colonne_ = colonne;
  Invalider();
}

void TSourceProfesseurs::MarquerAjoutsNouveaux() {
  if (nouveaux_) return;
  // Brings the rows up to date while nouveaux_ is still false, so that a teacher made just before
  // the sequence counts as an old one.
  Actualiser();
  avant_.clear();
  for (std::uint32_t r = 1; r <= Nombre(); ++r) avant_.push_back(Ligne(r)->Professeur);
  // Sorted for the binary search made in Construire.
  std::sort(avant_.begin(), avant_.end());
  nouveaux_ = true;
}

void TSourceProfesseurs::TerminerNouveaux() {
  if (!nouveaux_) return;
  nouveaux_ = false;
  avant_.clear();
  // The rows are built again so that the teachers created meanwhile take their place in the normal
  // sort.
  Invalider();
}

void TSourceProfesseurs::Enumerer(std::vector<std::uint32_t>& numeros) {
  const TVueTable<TP> vue = P::Unite().Vue();
  if (!vue.Handle()) return;
  const std::uint32_t parDefaut = P::NumeroProfesseurParDefaut();
  const std::string nonDesigne = P::NomProfesseurNonDesigne();
  // Common filter of every way of listing. It refuses a number with no record and one already
  // listed, so a teacher in several meetings of a session gets a single row.
  const auto garder = [&](std::uint32_t n) {
    const TP* p = vue.Si(n);
    if (!p) return false;
    if ((options_ & OptionExtraits) != 0 && !p->EstExtrait) return false;
    // Only the full list drops the default and the undesignated teacher. A selection keeps them,
    // since NormaliserOptions never leaves both options set.
    if ((options_ & OptionTous) != 0 &&
        (n == parDefaut || p->Nom.vue() == nonDesigne))
      return false;
    return std::find(numeros.begin(), numeros.end(), n) == numeros.end();
  };
  if ((options_ & (OptionSelection | OptionSecondeListe)) != 0) {
    // The selection function may be unset, and the list is then empty. The order it gives does not
    // matter, as Avant sorts the rows afterwards.
    if (selection_)
      for (std::uint32_t n : selection_())
        if (garder(n)) numeros.push_back(n);
    return;
  }
  if ((options_ & OptionSession) != 0) {
    // The teachers of the meetings of the session chosen in the meetings'
    // work group, kept to its class when one is chosen.
    const std::uint32_t classe = WinAffRencontre::ClasseRencontreCourante();
    WinRencontre::ParcourirRencontresDeLaSession(
        WinSessionRencontre::SessionRencontreCourante(), [&] {
          const TRencontre& r = *WinRencontre::Unite().Tampon();
          // Class 0 means that no class was chosen, and every meeting of the session is kept.
          if ((classe == 0 || r.PointeurClasse == classe) && garder(r.PointeurProfesseur))
            numeros.push_back(r.PointeurProfesseur);
          return false;
        });
    return;
  }
  for (auto c = vue.Curseur(P::IndexNoms); c.Suivant();)
    if (garder(c.Numero())) numeros.push_back(c.Numero());
}

// Fills a row with the table placed on the teacher, as the column functions require. It returns
// false when AppliquerA did not run the function.
bool TSourceProfesseurs::Construire(std::uint32_t professeur, TLigneProfesseur& ligne) {
  bool construite = false;
  P::Unite().AppliquerA(professeur, [&] {
    ligne.Professeur = professeur;
    // New means absent from the teachers noted by MarquerAjoutsNouveaux.
    ligne.Nouveau = nouveaux_ && !std::binary_search(avant_.begin(), avant_.end(), professeur);
    for (std::uint8_t c = 1; c < NombreColonnes; ++c)
      ligne.Textes[c] = TexteColonneProfesseurCourant(c);
    if (ligne.Nouveau) {
      // A new row gets a neutral sort key, so typing its name or other values does not move it
      // among the sorted rows.
      ligne.ValeurTri = 0;
      ligne.TexteTri.clear();
    } else {
      // The sort text is cut at 255 characters: two texts that differ only beyond that are ordered
      // by name.
      ligne.TexteTri = colonne_ < NombreColonnes ? ligne.Textes[colonne_].substr(0, 255) : "";
      ligne.ValeurTri = ValeurTriColonneProfesseurCourant(colonne_);
    }
    ligne.CleTexte = CleLocale(ligne.TexteTri);
    ligne.HeuresP1Incompletes = HeuresP1Incompletes(professeur);
    ligne.Conseils = NombreConseilsProfesseur(professeur, false);
    // The flagged councils are a subset of all of them, so the second walk is spared when there
    // are none.
    ligne.ConseilsMarques = ligne.Conseils != 0 ? NombreConseilsProfesseur(professeur, true) : 0;
    // The rank in the name index settles the ties left by the sort value and the text.
    ligne.RangNom = Xi::RangDe(P::Unite().Handle(), professeur, P::IndexNoms);
    construite = true;
    return true;
  });
  return construite;
}

// Finds the row for a typed text: the smallest key not below it, which is the first text starting
// that way or else the next one. When every key is below, the last rank is returned, which is 0
// for an empty list.
std::uint32_t TSourceProfesseurs::RangDuTexte(std::string_view texte) {
  Actualiser();
  const std::string cle = CleLocale(texte);
  std::uint32_t meilleur = 0;
  std::string meilleureCle;
  // Every row is examined, because the list is ordered by sort value before text and the keys need
  // not be increasing.
  for (std::uint32_t r = 1; r <= Nombre(); ++r) {
    const TLigneProfesseur* l = Ligne(r);
    if (!l || l->CleTexte < cle) continue;
    if (meilleur == 0 || l->CleTexte < meilleureCle) {
      meilleur = r;
      meilleureCle = l->CleTexte;
    }
  }
  return meilleur != 0 ? meilleur : Nombre();
}

// Searches strictly after the given rank, ranks starting at 1, for a row where the column is
// empty. Nombre() + 1 means that none was found or that the column is not valid.
std::uint32_t TSourceProfesseurs::RangSuivantVide(std::uint8_t colonne, std::uint32_t rang) {
  Actualiser();
  if (colonne == 0 || colonne >= NombreColonnes) return Nombre() + 1;
  for (std::uint32_t r = rang + 1; r <= Nombre(); ++r) {
    const TLigneProfesseur* l = Ligne(r);
    bool vide = false;
    if (l)
      P::Unite().AppliquerA(l->Professeur, [&] {
        // Emptiness cannot be read from the row's text, since a check column has none, so the
        // column's test is run on the teacher again.
        vide = EstVideColonneProfesseurCourant(colonne);
        return true;
      });
    if (vide) return r;
  }
  return Nombre() + 1;
}

std::uint32_t TSourceProfesseurs::NombreTotal() {
  const std::uint32_t n = P::NombreDeProfesseurs();
  // Takes off two records, the default and the undesignated teacher, which the full list leaves
  // out too. The test keeps the unsigned subtraction from wrapping.
  return n >= 2 ? n - 2 : 0;
}

// ---- Extraction

bool DefinirExtractionProfesseur(bool valeur) {
  TP* p = P::Unite().NumeroCourant() != 0 ? P::Unite().Tampon() : nullptr;
  if (!p) return false;
  // These two records are never extracted; false tells the caller that nothing was done.
  if (P::EstProfesseurParDefaut() || P::EstProfesseurNonDesigne()) return false;
  // Already in the wanted state: success without a write.
  if (p->EstExtrait == valeur) return true;
  // The flag is changed in the table's own buffer, which is then written as the current record;
  // the table must not be moved between the two lines.
  p->EstExtrait = valeur;
  return Xi::Modifier(P::Unite().Handle());
}

// Same rule for a given teacher: false if he does not exist or is one of the two refused records.
bool DefinirExtractionProfesseurDe(std::uint32_t professeur, bool valeur) {
  if (!P::ExisteProfesseur(professeur)) return false;
  bool fait = false;
  P::Unite().AppliquerA(professeur, [&] {
    fait = DefinirExtractionProfesseur(valeur);
    return true;
  });
  return fait;
}

void ExtraireProfesseurs(std::uint8_t mode, const std::vector<std::uint32_t>& selection) {
  if (!P::Unite().Handle()) return;
  std::vector<std::uint32_t> choisis = selection;
  // Works on a sorted copy, as the binary search made for each teacher needs.
  std::sort(choisis.begin(), choisis.end());
  P::Unite().Parcourir(0, [&] {
    const bool choisi =
        std::binary_search(choisis.begin(), choisis.end(), P::Unite().NumeroCourant());
    // The old flag is read before the write, because the mode may combine it with the selection.
    // The refusal for the default and undesignated teachers is ignored here, and their flag stays
    // as it was.
    const bool extrait = P::Unite().Tampon()->EstExtrait;
    DefinirExtractionProfesseur(WinAffichage::ExtraitSelonMode(mode, choisi, extrait));
    return false;
  });
}

void InitialiserTextesEdition();

// Registers the texts, declares the hooks others may fill, builds the catalogue and gives the
// print and export modules their access to the teachers.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("WinAffProfesseur::Services", "zem_ui_resources_teachers", Services,
                     {ZEM_CROCHET(TServices, Statistique, "FicCommandesModification"),
                      ZEM_CROCHET(TServices, TauxOccupation, "FicCommandesModification"),
                      ZEM_CROCHET(TServices, SalleRencontre, "FicListeProfesseurRencontre"),
                      ZEM_CROCHET(TServices, TauxRencontre, "FicListeProfesseurRencontre"),
                      ZEM_CROCHET_PROVISOIRE(TServices, ProfesseurImporte),
                      ZEM_CROCHET_TARDIF(TServices, Bip, "FicListeAbsenceProfesseur"),
                      ZEM_CROCHET(TServices, AffecterSalleRencontre, "FicListeProfesseurRencontre"),
                      ZEM_CROCHET_PROVISOIRE(TServices, LienProfesseurImporte),
                      ZEM_CROCHET_PROVISOIRE(TServices, CreerLienImporte),
                      ZEM_CROCHET_PROVISOIRE(TServices, SupprimerLienImporte),
                      ZEM_CROCHET(TServices, SaisirApport, "FicListeProfesseur")});
  InitialiserTextesEdition();
  Colonnes();
  // A print and an export go through the teachers as the list sorts them.
  static const auto lignesDeLaListe = [](std::uint16_t code) {
    const WinTri::TEtatTri& etat = WinTri::Etat();
    // A variant of 3 or more falls back to the first setting, so the array is not read past its
    // end.
    const std::uint8_t tri =
        etat.Reglages.Professeurs[etat.VarianteProfesseurs < 3 ? etat.VarianteProfesseurs : 0];
    // A stored sort column out of range is replaced by the name. The code received is used as the
    // option bits and goes through NormaliserOptions in the constructor.
    TSourceProfesseurs source(tri >= 1 && tri < NombreColonnes ? tri : std::uint8_t{ColProfNom},
                              static_cast<std::uint8_t>(code), [] { return WinPrUtl::SelectionDeLaListe(2); });
    source.Actualiser();
    std::vector<WinPrUtl::TLigneListeImprimee> lignes;
    // The numbers are copied out because the source is local and ends with the call.
    for (std::uint32_t n : source.Ordre()) lignes.push_back({n, WinPrUtl::GenreProfesseur, 0});
    return lignes;
  };
  WinPrUtl::Services.InitialiserListeProfesseurs = lignesDeLaListe;
  // Can use the lambda above without capturing it because that one is static; it also stays alive
  // for later calls.
  WinExpor::Services.LignesProfesseurs = [] {
    std::vector<WinExpor::TLigneListe> rangs;
    for (const WinPrUtl::TLigneListeImprimee& l : lignesDeLaListe(16)) rangs.push_back({l.Ressource, 0});
    return rangs;
  };
  WinExpor::Services.HSAProfesseurCourant = &TexteHeuresSupplementairesProfesseurCourant;
  // The export's hook reads the current teacher, whereas the print gives a number: the table is
  // placed on him for the call.
  WinPrUtl::Services.TexteHSAProfesseur = [](std::uint32_t professeur) {
    std::string texte;
    P::Unite().AppliquerA(professeur, [&] {
      texte = TexteHeuresSupplementairesProfesseurCourant();
      return true;
    });
    return texte;
  };
}

}  // namespace zem::WinAffProfesseur
