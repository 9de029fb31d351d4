/*
 * Computes what a teacher teaches, words it for display and applies the edits of the service
 * fields. CalculerEnseignement walks the teacher's courses, LigneDuCours turns each into a row,
 * and rows with the same subject, audience and weighting are merged before the sort. Teaching
 * hours are in seconds while service, overtime and complementary hours are in minutes, so they go
 * through TexteDureeSecondes and TexteDuree respectively. Many calls act on a unit's current
 * record, so code that moves it holds a TGardePosition, and the Modifier functions write only
 * after SurProfesseur has succeeded.
 */
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "features/services/WinServi.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/relations/WinEtablissementVS.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "store/NetBase.h"
#include "ui/courses/WinPreci.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::WinAffInfosProfesseurEnseignement {

namespace {

const Traduction::TTexte TextesEnseignement[] = {
    {"FicAffInfosProfesseurEnseignementEtablissementVS", "Établissement"},
    {"FicLstEditionAucun", "Aucun"},
    {"FicAffInfosProfesseurEnseignementTitreHSA", "Heures supplémentaires annuelles : "},
    {"FicAffInfosProfesseurEnseignementSComplet", "service complet"},
    {"FicAffInfosProfesseurEnseignementSIncomplet", "service incomplet"},
    {"FicAffInfosProfesseurEnseignementHSA",
     "HSA = heures d'enseignement + heures de pondération + activités complémentaires - "
     "apport (ORS)"},
    {"FicAffInfosProfesseurEnseignementSoit", "Soit"},
    {"FicAffInfosProfesseurEnseignementAHE_A", " (A)"},
    {"FicAffInfosProfesseurEnseignementAHE_E", " (E)"},
    {"FicAffInfosProfesseurEnseignementDureeInvalide",
     "La durée doit être comprise entre 0h00 et 99h00."},
};

// Both ends of the range are accepted. A refused value is reported to the user here, so callers
// just return false.
bool DureeAdmise(std::int32_t minutes) {
  if (minutes >= 0 && minutes <= DureeMaximale) return true;
  VclDialogue::AfficherMessage(true,
                               Traduction::Traduire("FicAffInfosProfesseurEnseignementDureeInvalide"),
                               "", gmInformation, {mdbOk});
  return false;
}

// The teacher made current for a change (the default teacher never is).
bool SurProfesseur(std::uint32_t professeur) {
  // The order matters: the default-teacher test looks at the current record, so it must follow the
  // move. After true, Tampon() is this teacher's record, which the callers read directly.
  return professeur != 0 && WinProfesseur::AllerAuProfesseur(professeur) &&
         !WinProfesseur::EstProfesseurParDefaut();
}


// Longest label kept in a row; Coupe applies it to both the short and the detailed form.
constexpr std::size_t LongueurTexte = 150;

const TypeDomaineHebdomadaire& Annee() {
  // Weeks 1 to 52, built at the first call and then shared by reference.
  static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  return annee;
}

std::string SansBlancsAGauche(std::string s) {
  // A name made only of blanks gives an empty text; "  3A" gives "3A".
  const std::size_t d = s.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : s.substr(d);
}

std::string Coupe(const std::string& s) { return s.substr(0, std::min(s.size(), LongueurTexte)); }

// The label of a part as the user shows parts (1: class, partition and name;
// 2: class and name; otherwise the name), and always in the long form.
std::string LibellePartieAffichee(std::uint32_t partie, bool detaille) {
  const std::uint8_t mode = detaille ? 1 : WinParametreUtilisateur::Parametres().NomsParties;
  // The setting and the argument number the forms differently: 1 passes 3, 2 passes 2 and any
  // other value passes 0. The detailed form ignores the setting and passes 3.
  const int m = mode == 1 ? 3 : mode == 2 ? 2 : 0;
  return WinPartieDeClasse::LibellePartieDeClasse(partie, m);
}

std::string NomGroupe(std::uint32_t g) {
  // A group that cannot be read gives an empty name, but its number still enters the audience key.
  TGroupe a{};
  return WinGroupe::Unite().CopierArticle(g, &a) ? a.Nom.str() : std::string();
}
std::string NomClasse(std::uint32_t c) {
  TClasse a{};
  return WinClasse::Unite().CopierArticle(c, &a) ? a.Nom.str() : std::string();
}

void Ajouter(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  // Keeps the list ascending and without duplicates. The audience key relies on it: the same
  // resources give the same key whatever order the course lists them in.
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it == liste.end() || *it != n) liste.insert(it, n);
}
void Retirer(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  // Needs the ascending order Ajouter keeps. An absent number is ignored, which happens when two
  // covered groups share a component.
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it != liste.end() && *it == n) liste.erase(it);
}

// The row of one course for the teacher, the course current: false when the
// course does not count.
bool LigneDuCours(std::uint32_t professeur, std::uint32_t cours, TLigneDetailHeures& ligne) {
  const TCours* c = WinCours::Unite().Tampon();
  if (!c || c->Parente == WinCours::CoursPereDeFils) return false;
  ligne = TLigneDetailHeures{};
  ligne.Professeur = professeur;
  ligne.Matiere = WinPreci::MatiereAssociee(0, cours, professeur, Annee());
  // Weekly seconds, prorated by the course's weeks and alternation over the year.
  const std::int32_t parHeure = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure;
  std::int32_t secondes = 0;
  // Duree is counted in grid places: with 2 places per hour, 3 places give 3 * 3600 / 2 = 5400
  // seconds. The product is taken in 64 bits and clamped before narrowing, and a grid without
  // places per hour leaves 0 instead of dividing by zero.
  if (parHeure > 0)
    secondes = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{c->Duree} * 3600 / parHeure, 0, INT32_MAX));
  // The service is optional; when it is not set, the weekly seconds are kept whole.
  if (WinCours::Services.DureeAuProrata)
    secondes = WinCours::Services.DureeAuProrata(secondes, Annee());
  ligne.Heures = secondes;
  // The weighting of the teacher's link when it has one, else the course's.
  ligne.Ponderation = 1000;
  {
    // When no weighting is found the 1000 stays, the value for which TexteTaux and
    // TexteHeuresPonderation show nothing.
    TGardePosition garde(WinPonderation::Unite());
    if (WinRelationCoursRessource::AllerALaPonderationDuProfesseurDansCoursCourant(professeur, 1))
      if (const TPonderation* p = WinPonderation::Unite().Tampon()) ligne.Ponderation = p->Valeur;
  }
  // A course dropped here gives no row, so its hours are missing from the totals too, not just
  // from the display.
  if (ligne.Ponderation == 0 && !WinServi::AfficherPonderationNulle) return false;
  // The audience: the course's own groups, classes and parts that go with
  // the teacher in it.
  TListesRessources r;
  WinPreci::RessourcesAssociees(tiaClasses, cours, professeur, 0, Annee(), r);
  // Indexed by resource kind, like r.Ressources: 1 for groups, 2 for classes, 3 for parts. Slot 0
  // stays empty.
  std::vector<std::uint32_t> listes[4];
  std::vector<std::uint32_t> groupesDuCours;
  for (std::uint8_t genre = 1; genre <= 3; ++genre)
    WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](TInfosRessourceParcourue& infos) {
          const std::vector<std::uint32_t>& avec = r.Ressources[genre];
          // Every group of the course is noted, even one not associated with the teacher, because
          // it may still come in below through its components.
          if (genre == 1) Ajouter(groupesDuCours, infos.Numero);
          if (std::binary_search(avec.begin(), avec.end(), infos.Numero))
            Ajouter(listes[genre], infos.Numero);
          return false;
        },
        nullptr, false, true, true, Annee());
  std::vector<std::uint32_t>& groupes = listes[1];
  std::vector<std::uint32_t>& classes = listes[2];
  std::vector<std::uint32_t>& parties = listes[3];
  // A group of the course whose components are all there stands for them.
  std::vector<std::uint32_t> couverts;
  // If group 5 is made of classes 2 and 3 and both are listed, the key becomes "G5" instead of
  // "C2, C3". A group without components never stands for anything.
  for (const std::uint32_t g : groupesDuCours)
    if (WinRelationGroupeComposante::NombreDeComposantesDuGroupe(g) > 0 &&
        WinRelationGroupeComposante::ComposantesDuGroupeIncluses(classes, parties, g)) {
      Ajouter(groupes, g);
      couverts.push_back(g);
    }
  // Components are removed only once all the covered groups are known. Removing them in the first
  // loop would make a second group that shares a component fail the inclusion test.
  for (const std::uint32_t g : couverts)
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        g, [&](std::uint8_t genre, std::uint32_t n) {
          Retirer(genre == 2 ? classes : parties, n);
          return false;
        });
  std::string libelle, detaille, cle;
  std::int64_t effectif = 0;
  const auto ajouter = [&](TGenreRessource genre, char lettre, std::uint32_t n,
                           const std::string& nom, const std::string& nomDetaille) {
    // The separator depends on the key, not on the label, because a name may be empty while the
    // key always receives a letter and a number. The letter keeps class 4 ("C4") apart from part 4
    // ("P4").
    if (!cle.empty()) {
      cle += ", ";
      libelle += ", ";
      detaille += ", ";
    }
    libelle += SansBlancsAGauche(nom);
    detaille += SansBlancsAGauche(nomDetaille);
    cle += lettre;
    cle += std::to_string(n);
    effectif += WinEffectif::EffectifRessource(genre, n);
  };
  // Groups, then classes, then parts, each in ascending number: this fixed order is what makes
  // keys comparable between courses.
  for (const std::uint32_t g : groupes)
    ajouter(TGenreRessource::Groupe, 'G', g, NomGroupe(g), NomGroupe(g));
  for (const std::uint32_t k : classes)
    ajouter(TGenreRessource::Classe, 'C', k, NomClasse(k), NomClasse(k));
  for (const std::uint32_t p : parties)
    ajouter(TGenreRessource::PartieDeClasse, 'P', p, LibellePartieAffichee(p, false),
            LibellePartieAffichee(p, true));
  // The whole key decides the row; only the texts are cut.
  ligne.Cle = cle;
  ligne.Libelle = Coupe(libelle);
  ligne.LibelleDetaille = Coupe(detaille);
  ligne.Effectif = static_cast<std::int32_t>(std::min<std::int64_t>(effectif, INT32_MAX));
  return true;
}

std::int32_t Extra(std::int32_t secondes, std::int32_t ponderation) {
  // The supplement alone, not the weighted duration: 3600 seconds weighted to 3960 give 360, and
  // weighted to 3240 give -360. A negative weighted duration counts as no supplement.
  const std::int32_t p = WinPonderation::AppliquerPonderation(secondes, ponderation);
  return p < 0 ? 0 : p - secondes;
}

int CompareLibelles(const std::string& a, const std::string& b) {
  // Labels were cut to 150 characters by Coupe, so they fit whole in these strings.
  const ShortString<255> x(a), y(b);
  return Comparai::ComparaisonString(&x, &y, 256);
}

}  // namespace

bool AfficherPonderationNulle() { return WinServi::AfficherPonderationNulle; }
// The flag belongs to WinServi and is shared with its other readers. A TEnseignement already
// computed keeps its rows until CalculerEnseignement runs again.
void DefinirAfficherPonderationNulle(bool afficher) { WinServi::AfficherPonderationNulle = afficher; }

TEnseignement CalculerEnseignement(std::uint32_t professeur) {
  TEnseignement e;
  // An unknown teacher gives a result without rows, not an error.
  if (!WinProfesseur::Unite().Existe(professeur)) return e;
  e.Professeur = professeur;
  TGardePosition gardeCours(WinCours::Unite());
  // Rows by (subject, whole audience key, weighting), in order of creation.
  std::map<std::tuple<std::uint32_t, std::string, std::int32_t>, std::size_t> index;
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      0, professeur, WinCours::Enseignement,
      [&](void*) {
        const std::uint32_t cours = WinCours::Unite().NumeroCourant();
        TLigneDetailHeures l;
        // A refused course is skipped and the walk goes on.
        if (!LigneDuCours(professeur, cours, l)) return false;
        const auto cle = std::make_tuple(l.Matiere, l.Cle, l.Ponderation);
        // Two courses of 5400 seconds with the same key make one row of 10800. The map holds
        // positions rather than pointers, since push_back may move the rows.
        if (const auto it = index.find(cle); it != index.end()) {
          TLigneDetailHeures& r = e.Lignes[it->second];
          r.Heures += l.Heures;
          // The supplement is worked out course by course and then added, not recomputed on the
          // merged hours.
          r.HeuresPonderation += Extra(l.Heures, l.Ponderation);
        } else {
          l.HeuresPonderation = Extra(l.Heures, l.Ponderation);
          // Recorded before the push, while the size is still the position the new row will take.
          index.emplace(cle, e.Lignes.size());
          e.Lignes.push_back(std::move(l));
        }
        return false;
      },
      nullptr, false, true, true, Annee());
  for (const TLigneDetailHeures& l : e.Lignes) {
    e.TotalHeures += l.Heures;
    e.TotalPonderation += l.HeuresPonderation;
  }
  // Must come after the merging, because it invalidates the positions held in the map. Subjects
  // are ordered by number, not by name.
  std::stable_sort(e.Lignes.begin(), e.Lignes.end(),
                   [](const TLigneDetailHeures& a, const TLigneDetailHeures& b) {
                     if (a.Matiere != b.Matiere) return a.Matiere < b.Matiere;
                     if (const int c = CompareLibelles(a.Libelle, b.Libelle); c != 0) return c < 0;
                     // Compared as unsigned, so a negative weighting would sort after the positive
                     // ones.
                     return static_cast<std::uint32_t>(a.Ponderation) <
                            static_cast<std::uint32_t>(b.Ponderation);
                   });
  {
    TGardePosition gardeProf(WinProfesseur::Unite());
    TGardePosition gardeLiens(WinRelationProfAHE::Unite());
    if (WinProfesseur::AllerAuProfesseur(professeur))
      WinRelationProfAHE::ParcourirAHEDuProfesseurCourant([&] {
        // These are the numbers of the links, not of the activities; LibelleACP and DureeACP
        // expect them.
        e.ACP.push_back(WinRelationProfAHE::Unite().NumeroCourant());
        return false;
      });
  }
  return e;
}

std::int32_t SecondesEnMinutes(std::int32_t secondes) {
  const std::int64_t v = std::llabs(std::int64_t{secondes});
  // Rounds to the nearest minute, halves away from zero: 89 seconds give 1, 90 give 2 and -90 give
  // -2. The absolute value is taken in 64 bits so that the lowest 32-bit value does not overflow.
  const auto m = static_cast<std::int32_t>((v + 30) / 60);
  return secondes < 0 ? -m : m;
}

std::string TexteDuree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

std::string TexteDureeSecondes(std::int32_t secondes) {
  return TexteDuree(SecondesEnMinutes(secondes));
}

std::string TexteTaux(const TLigneDetailHeures& ligne) {
  return ligne.Ponderation == 1000 ? std::string()
                                   : WinPonderation::TexteValeurPonderation(ligne.Ponderation);
}

std::string TexteHeuresPonderation(const TLigneDetailHeures& ligne) {
  // The test is on the weighting, not on the hours: a weighted row whose supplement is 0 still
  // shows a duration.
  return ligne.Ponderation == 1000 ? std::string() : TexteDureeSecondes(ligne.HeuresPonderation);
}

std::int32_t HeuresSupplementaires(std::uint32_t professeur) {
  TGardePosition garde(WinProfesseur::Unite());
  // A teacher that cannot be reached also gives 0, the value TexteHSA words as a complete service.
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return 0;
  return WinAffProfesseur::HeuresSupplementairesProfesseurCourant();
}

std::string TexteHSA(std::int32_t minutes) {
  std::string t = Traduction::Traduire("FicAffInfosProfesseurEnseignementTitreHSA");
  // 0 gives the "complete" wording, -90 the "incomplete" wording with the negative duration in
  // brackets, and 90 the duration alone.
  if (minutes == 0) {
    t += Traduction::Traduire("FicAffInfosProfesseurEnseignementSComplet");
  } else if (minutes < 0) {
    t += Traduction::Traduire("FicAffInfosProfesseurEnseignementSIncomplet");
    t += " (";
    t += TexteDuree(minutes);
    t += ")";
  } else {
    t += TexteDuree(minutes);
  }
  return t;
}

std::int32_t AHEEtDecharge(std::uint32_t professeur) {
  TGardePosition garde(WinProfesseur::Unite());
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return 0;
  // Both terms are in minutes, so TexteDefinitionHSASuite shows the sum with TexteDuree and not
  // with TexteDureeSecondes.
  return WinProfesseur::AHEProfesseurCourant() + WinProfesseur::DechargeProfesseurCourant();
}

std::string TexteDefinitionHSASuite(const TEnseignement& e) {
  // Builds "Soit (teaching + weighting + complementary and discharge) - service". Each total is
  // rounded to the minute on its own: 90 and 90 seconds read as 2 and 2 minutes, though together
  // they make 3.
  std::string t = Traduction::Traduire("FicAffInfosProfesseurEnseignementSoit");
  t += " (";
  t += TexteDureeSecondes(e.TotalHeures);
  t += " + ";
  t += TexteDureeSecondes(e.TotalPonderation);
  t += " + ";
  t += TexteDuree(AHEEtDecharge(e.Professeur));
  t += ") - ";
  TGardePosition garde(WinProfesseur::Unite());
  if (WinProfesseur::AllerAuProfesseur(e.Professeur))
    t += WinProfesseur::TexteQuotiteServiceProfesseurCourant();
  return t;
}

std::string LibelleACP(std::uint32_t lien) {
  TRelationProfAHE r{};
  // Goes from the link to its activity; if either record cannot be read, the label is empty.
  if (!WinRelationProfAHE::Unite().CopierArticle(lien, &r)) return std::string();
  TAHE a{};
  if (!WinAHE::Unite().CopierArticle(r.AHE, &a)) return std::string();
  std::string t = a.Libelle.str();
  t += Traduction::Traduire(a.Genre == WinAHE::GenreAcademie
                                ? "FicAffInfosProfesseurEnseignementAHE_A"
                                : "FicAffInfosProfesseurEnseignementAHE_E");
  return t;
}

std::int32_t DureeACP(std::uint32_t lien) {
  TRelationProfAHE r{};
  return WinRelationProfAHE::Unite().CopierArticle(lien, &r) ? r.DureeAHE : 0;
}

bool ModifierQuotiteService(std::uint32_t professeur, std::int32_t minutes) {
  // Checked before anything moves, so a refused value leaves the current teacher alone.
  if (!DureeAdmise(minutes)) return false;
  TGardePosition garde(WinProfesseur::Unite());
  if (!SurProfesseur(professeur)) return false;
  // An unchanged value counts as a success and writes nothing.
  if (WinProfesseur::Unite().Tampon()->QuotiteService == minutes) return true;
  return WinProfesseur::ModifierQuotiteServiceProfesseurCourant(minutes);
}

bool ModifierDureeComplementaire(std::uint32_t professeur, std::int32_t minutes) {
  if (!DureeAdmise(minutes)) return false;
  TGardePosition garde(WinProfesseur::Unite());
  if (!SurProfesseur(professeur)) return false;
  if (WinProfesseur::Unite().Tampon()->DureeComplementaireService == minutes) return true;
  return WinProfesseur::ModifierDureeComplementaireServiceProfesseurCourant(minutes);
}

bool ModifierEtablissementVS(std::uint32_t professeur, std::uint32_t etablissement) {
  TGardePosition garde(WinProfesseur::Unite());
  if (!SurProfesseur(professeur)) return false;
  // A copy, not a reference: the first change below may alter the buffer, and the second test must
  // still see the values from before.
  const TProfesseur p = *WinProfesseur::Unite().Tampon();
  bool ok = true;
  // Choosing no establishment also clears the complementary hours, and does so before the
  // establishment is removed.
  if (etablissement == 0 && p.DureeComplementaireService != 0)
    ok = WinProfesseur::ModifierDureeComplementaireServiceProfesseurCourant(0);
  // The call stands before "&& ok" so that it runs even when the first change failed; the result
  // is true only if both succeeded.
  if (p.EtablissementVS != etablissement)
    ok = WinProfesseur::ModifierEtablissementVSProfesseurCourant(etablissement) && ok;
  return ok;
}

bool ModifierCommentaire(std::uint32_t professeur, const std::string& commentaire) {
  TGardePosition garde(WinProfesseur::Unite());
  if (!SurProfesseur(professeur)) return false;
  // Compared after the cut to 255 characters, as it would be written: a longer text that differs
  // only beyond that point counts as unchanged.
  if (WinProfesseur::Unite().Tampon()->Commentaire.str() == commentaire.substr(0, 255)) return true;
  return WinProfesseur::ModifierCommentaireProfesseurCourant(commentaire.substr(0, 255));
}

bool ChoisirEtablissementVS(std::uint32_t professeur) {
  namespace AR = WinAffRessource;
  if (!AR::ServicesModification.Choisir || !WinProfesseur::ExisteProfesseur(professeur)) return false;
  auto& u = WinEtablissementVS::Unite();
  // One line more than the establishments, for the "Aucun" entry; without a handle only that entry
  // is counted.
  const auto compter = [&u] { return (u.Handle() ? u.Nombre() : 0) + 1; };
  AR::TChoixParametre choix;
  choix.Titre = Traduction::Traduire("FicAffInfosProfesseurEnseignementEtablissementVS");
  choix.TexteAnnuler = Traduction::Traduire("FicRessoBoutonFermer");
  choix.Colonnes = {{"1", 400}};
  choix.NombreLignes = compter();
  choix.ObjetNouveau = 17;
  choix.Recompter = compter;
  choix.Texte = [&u](std::uint32_t ligne, std::size_t) -> std::string {
    if (ligne == 0) return Traduction::Traduire("FicLstEditionAucun");
    return u.Valeur(Xi::NumeroAuRang(u.Handle(), ligne, WinEtablissementVS::IndexNom), &TEtablissementVS::Nom);
  };
  const std::uint32_t r = AR::ServicesModification.Choisir(choix);
  // The answer counts lines from 1 and 0 means nothing was chosen; the upper bound is tested
  // against the count as it stands after the dialog.
  if (r == 0 || r > AR::NombreDeLignes(choix)) return false;
  const std::uint32_t etablissement =
      r == 1 ? 0 : Xi::NumeroAuRang(u.Handle(), r - 1, WinEtablissementVS::IndexNom);
  return ModifierEtablissementVS(professeur, etablissement);
}

void Initialiser() {
  // Has to run before the texts of this table are asked for, the range message of DureeAdmise
  // included.
  Traduction::AjouterTextes(TextesEnseignement);
}

}  // namespace zem::WinAffInfosProfesseurEnseignement
