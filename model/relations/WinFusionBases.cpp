/*
 * Merges a second base into the open one, or fills the open one from a base kept on another time
 * grid. Both commands go through Lancer, which opens the other file in a free slot, has Executer
 * make the copy and closes the slot again. Executer takes a snapshot of the target and calls
 * Fusionner, whose phases reach AvantPhase and ApresPhase by the hooks Initialiser installs. The
 * options travel in the context of the run and the report through rapportCourant. Table calls
 * depend on NetBase::BaseCourante, so it is switched under guards. Initialiser must come before a
 * command, and Finaliser undoes it.
 */
#include "model/relations/WinFusionBases.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Domaine.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinFusion {

namespace {

// Initialiser registers these rows and T() looks texts up by key, so a key changed here must be
// changed in the calls of T() as well.
const Traduction::TTexte TextesFusion[] = {
    {"WinFusionImpossible", "Fusion impossible"},
    {"WinFusionFiltreFichier", "Bases ZEM (*.zem)|*.zem"},
    {"WinFusionImpossibleAvecPrevisionnel",
     "Une base de prévisionnel ne peut pas être fusionnée avec la base ouverte."},
    {"WinFusionImpossibleAvecElleMeme",
     "La base choisie est la base ouverte : une base ne peut pas être fusionnée avec "
     "elle-même."},
    {"WinFusionFusionEnCours", "Fusion des bases en cours..."},
    {"WinFusionConversionEnCours", "Conversion de la base en cours..."},
    {"WinFusionErreurPremierJour", "Les deux bases ne commencent pas la semaine le même jour."},
    {"WinFusionErreurGrille",
     "Les deux bases n'ont pas la même grille horaire (nombre d'heures par jour ou pas "
     "horaire)."},
    {"WinFichiLabase", "La base"},
    {"WinFichinexistepas", "n'existe pas."},
};

// The state of the run in progress.
bool fusionEnCours = false;
// Executer raises this flag for mode 3 and fusionEnCours for its other modes. While both are down
// the phase hooks let a copy through untouched.
bool conversionEnCours = false;
// Borrowed from the caller of Executer for the length of one run, and null when no report was
// asked for. It is how AvantPhase, which gets no report among its arguments, can fill in the
// counts taken before the copy.
TRapportFusion* rapportCourant = nullptr;
// The hooks found in place by Initialiser. They are kept here, at namespace level, because the
// lambdas that replace them capture nothing, and because Finaliser has to put them back.
TNetBase::THookFusion avantPrecedent;
TNetBase::THookFusion apresPrecedent;
std::function<bool()> fusionEnCoursPrecedent;
std::function<bool()> conversionEtablissementsPrecedent;
std::function<void(const TContexteFusion&)> membreNonConservePrecedent;

std::string T(const char* cle) { return Traduction::Traduire(cle); }

void Refuser(const std::string& texte, std::int32_t base) {
  // The given base is the current one while the message is shown, and the former one comes back on
  // return. Callers may therefore refuse while the other base is current.
  TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
  VclDialogue::AfficherMessage(true, texte, T("WinFusionImpossible"), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Compares without regard to case, byte by byte. The casts to unsigned char matter because
// std::tolower is undefined for negative values, which the bytes of accented letters can be.
bool FinitPar(const std::string& texte, std::string_view fin) {
  if (texte.size() < fin.size()) return false;
  const std::string queue = texte.substr(texte.size() - fin.size());
  return std::equal(queue.begin(), queue.end(), fin.begin(), fin.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Two paths name the same file: the same file on disk, or (when either
// cannot be resolved) the same absolute name, case ignored.
bool MemeFichier(const std::string& a, const std::string& b) {
  // An empty path matches nothing, so an open base that has no file name is not taken for the
  // chosen one.
  if (a.empty() || b.empty()) return false;
  std::error_code erreur;
  // With the error_code overload a file that cannot be resolved gives false instead of an
  // exception, and the comparison of names below then decides.
  if (std::filesystem::equivalent(FIO::VersChemin(a), FIO::VersChemin(b), erreur)) return true;
  const std::string pa = FIO::DepuisChemin(std::filesystem::absolute(FIO::VersChemin(a), erreur));
  const std::string pb = FIO::DepuisChemin(std::filesystem::absolute(FIO::VersChemin(b), erreur));
  // Equal lengths turn the test on the ending into a test of the whole name, case ignored.
  return pa.size() == pb.size() && FinitPar(pa, pb);
}

// The places per hour of a parameter record (its own field is only the
// cache of a base read from a file).
std::int32_t PlacesParHeureDe(const TypeInfosBase& infos) {
  // With 20 places in a day of 10 hours this gives 2. A record without hours gives 0 instead of
  // dividing by zero, and the conversion functions take 0 as "no grid".
  return infos.HeuresParJour > 0 ? infos.PlacesParJour / infos.HeuresParJour : 0;
}

// The search starts at 1 because slot 0 holds the open base, the target of both commands. When
// every slot is taken the result is -1, which Lancer turns into a plain failure.
std::int32_t SlotLibre() {
  for (std::int32_t b = 1; b < NetBase::NombreBases; ++b)
    if (!NetBase::Bases[static_cast<std::size_t>(b)]) return b;
  return -1;
}

// Closes the base of a slot without question and frees it; the current base
// is restored.
void FermerSlot(std::int32_t base) {
  TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
  if (!NetBase::Bases[static_cast<std::size_t>(base)]) return;
  // A slot has an entry in the list of files only once OuvrirBaseSecondaire has added it. Without
  // that entry there is no file to close, and just the tables are destroyed.
  if (MultiFichier::FichiersZEM().NombreFichiers() > base)
    WinFichier::FermerBase();
  else
    WinBase::DetruireTablesBase();
  NetBase::Bases[static_cast<std::size_t>(base)].reset();
}

// The process-wide values a run switches, put back whatever happens.
struct TEtatProcessus {
  // Built without a new value, these guards only remember the present one. The code that owns the
  // structure then assigns the globals directly, and leaving the scope, by return or by exception,
  // puts them back.
  TGarde<std::int32_t> base{NetBase::BaseCourante};
  TGarde<bool> sansConfiguration{NetBase::SansConfiguration};
  TGarde<bool> lecture{NetBases::LectureEnCours};
  TGarde<std::string> fichier{NetBases::FichierCourant};
  TGarde<TypeVersion> version{Version::VersionBase};
  TGarde<std::int32_t> placesParHeure{WinOuverture::PlacesParHeure};
};

// The automatic save and the archives wait while two bases are open.
struct TMinuteriesSuspendues {
  TMinuteriesSuspendues() {
    // The two services are optional. Where they are not set, the run goes on without suspending
    // anything.
    if (WinFichier::Services.SuspendreMinuteries) WinFichier::Services.SuspendreMinuteries();
  }
  ~TMinuteriesSuspendues() {
    if (WinFichier::Services.RetablirMinuteries) WinFichier::Services.RetablirMinuteries();
  }
  // A copy would have its own destructor, which would start the timers again while the first
  // object still needs them stopped.
  TMinuteriesSuspendues(const TMinuteriesSuspendues&) = delete;
  TMinuteriesSuspendues& operator=(const TMinuteriesSuspendues&) = delete;
};

// Counts the records of the current base that `retenir` accepts. The predicate is called with the
// walk standing on the record, so it can read the table's buffer. A table that is unknown, raw or
// not open counts as 0.
std::uint32_t Compter(const char* table, const std::function<bool(TUniteTable&)>& retenir) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || u->Brute() || !u->Handle()) return 0;
  std::uint32_t n = 0;
  u->Parcourir(0, [&] {
    if (retenir(*u)) ++n;
    // False keeps the walk going; every record has to be seen.
    return false;
  });
  return n;
}

std::uint32_t CompterSaufParDefaut(const char* table) {
  return Compter(table, [](TUniteTable& u) { return !u.EstParDefaut(); });
}

// Takes the count the table already has instead of walking it. When the table has no usable unit,
// the count comes from the underlying table of the current base, and it is 0 if that one is not
// open either.
std::uint32_t CompterTout(const char* table) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (u && !u->Brute() && u->Handle()) return u->Nombre();
  TNetBase* base = NetBase::Courante();
  TNetXi* xi = base ? base->TableParNom(table) : nullptr;
  return xi && xi->Handle() ? Xi::NombreArticles(xi->Handle()) : 0;
}

}  // namespace

// Starts from a record with default values, so nothing of an earlier run remains. The calendars
// are presumed compatible over weeks 1 to 52 until VerifierCompatibilite finds that the years
// differ.
void InitialiserOptions(TDonneesFusion& options) {
  options = TDonneesFusion{};
  options.Options = CalendriersCompatibles;
  options.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  options.FusionAbsences = 1;
}

// Only the session lists are emptied. The other fields keep their values, so a record used for
// another run must go through InitialiserOptions again.
void LibererOptions(TDonneesFusion& options) {
  options.SessionsConseils.clear();
  options.SessionsRencontres.clear();
}

bool FusionEnCours() { return fusionEnCours; }
bool ConversionEnCours() { return conversionEnCours; }

// Executer and AvantPhase use this same count for the source, for the target before the copy and
// for the target after it, which makes the columns of the report comparable. A slot without a base
// gives zeros on every line.
TComptesRapport CompterDonnees(std::int32_t base) {
  TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
  TComptesRapport c{};
  if (!NetBase::Courante()) return c;
  c[LigneMatieres] = CompterSaufParDefaut("MATIERE");
  // Neither the default teacher nor the undesignated one counts.
  c[LigneProfesseurs] = Compter("PROFESSEUR", [](TUniteTable& u) {
    return !u.EstParDefaut() && !WinProfesseur::EstProfesseurNonDesigne();
  });
  c[LigneClasses] = CompterSaufParDefaut("CLASSE");
  c[LigneParties] = CompterSaufParDefaut("PARTIEDECLASSE");
  c[LigneGroupes] = CompterSaufParDefaut("GROUPE");
  c[LigneEleves] = CompterTout("ELEVE");
  c[LigneSalles] = CompterSaufParDefaut("SALLE");
  c[LigneSites] = CompterTout("SITE");
  c[LigneMefs] = CompterTout("MEF");
  c[LigneServicesPrev] = CompterTout(WinServicePrevisionnel::NomTable);
  // Child courses are left out of both counts. The failed courses are part of the total: 100
  // teaching courses of which 3 failed give 100 on one line and 3 on the other.
  const auto cours = [](std::uint8_t statut, bool echec) {
    return Compter("COURS", [=](TUniteTable&) {
      const TCours& k = *WinCours::Unite().Tampon();
      return k.StatutCours == statut && k.Parente != WinCours::CoursFils &&
             (!echec || k.Etat == WinCours::EnEchec);
    });
  };
  c[LigneCours] = cours(WinCours::Enseignement, false);
  c[LigneCoursEnEchec] = cours(WinCours::Enseignement, true);
  c[LigneAbsences] = CompterTout("ABSENCE");
  c[LigneConseils] = cours(WinCours::ConseilDeClasse, false);
  c[LigneConseilsEnEchec] = cours(WinCours::ConseilDeClasse, true);
  c[LigneRencontres] = CompterTout("RENCONTRE");
  c[LigneRencontresNonPlacees] = Compter("RENCONTRE", [](TUniteTable&) {
    return !WinRencontre::EstPlacee(WinRencontre::EtatRencontreCourante());
  });
  return c;
}

// ---- Checks and options

bool VerifierCompatibilite(const TContexteFusion& contexte) {
  // A different first weekday or hour grid refuses the run, since places could not be carried over
  // as they are. A different year does not refuse it: it only changes the options, so that the
  // user is asked.
  const TypeInfosBase& s = WinPreference::InfosBase(contexte.BaseSource);
  const TypeInfosBase& d = WinPreference::InfosBase(contexte.BaseCible);
  if (s.PremierJourDeLaSemaine != d.PremierJourDeLaSemaine) {
    Refuser(T("WinFusionErreurPremierJour"), contexte.BaseCible);
    return false;
  }
  if (s.HeuresParJour != d.HeuresParJour || PlacesParHeureDe(s) != PlacesParHeureDe(d)) {
    Refuser(T("WinFusionErreurGrille"), contexte.BaseCible);
    return false;
  }
  auto* options = static_cast<TDonneesFusion*>(contexte.Donnees);
  if (!options) return true;
  // The bits under MasqueOptions are replaced by AnneesDifferentes and the others are kept.
  // ChoisirOptionsFusion reads the result in the next phase, which is why this check has to come
  // first.
  const bool dates = s.DateDebutAnnee != d.DateDebutAnnee || s.DateFinAnnee != d.DateFinAnnee;
  if (dates || !(s.SemainesFeriees == d.SemainesFeriees))
    options->Options =
        static_cast<std::uint8_t>((options->Options & ~MasqueOptions) | AnneesDifferentes);
  return true;
}

namespace {

// The other base's sessions of a table that lie whole in the open base's
// school year, in the order of their names: those a merge may take. `lire`
// gives a session's name and first and last days.
template <class S>
std::vector<TSessionFusion> SessionsEligibles(std::int32_t source, std::int32_t cible,
                                              TTableDe<S>& (*unite)(), std::uint32_t index,
                                              TSessionFusion (*lire)(const S&)) {
  const TypeInfosBase& infos = WinPreference::InfosBase(cible);
  // Dates are compared by whole days. A session ending at 45000.75 still fits a year whose last
  // day is 45000.
  const double debut = std::floor(infos.DateDebutAnnee), fin = std::floor(infos.DateFinAnnee);
  std::vector<TSessionFusion> sessions;
  // From here on the source is current, and the table must be fetched after the switch. The guard
  // brings the former base back on each way out.
  TGarde<std::int32_t> visite(NetBase::BaseCourante, source);
  TTableDe<S>& u = unite();
  if (!u.Handle()) return sessions;
  u.Parcourir(index, [&] {
    TSessionFusion s = lire(*u.Tampon());
    if (std::floor(s.Debut) >= debut && std::floor(s.Fin) <= fin) {
      // The number is the record's number in the source, not in the target; `lire` leaves it at 0.
      s.Numero = u.NumeroCourant();
      sessions.push_back(std::move(s));
    }
    return false;
  });
  return sessions;
}

// A meeting session is held on one day.
std::vector<TSessionFusion> SessionsRencontresEligibles(std::int32_t source, std::int32_t cible) {
  return SessionsEligibles<TSessionRencontre>(
      source, cible, &WinSessionRencontre::Unite, WinSessionRencontre::IndexLibelle,
      [](const TSessionRencontre& s) {
        return TSessionFusion{0, s.Libelle.str(), s.Jour, s.Jour};
      });
}

std::vector<TSessionFusion> SessionsConseilsEligibles(std::int32_t source, std::int32_t cible) {
  return SessionsEligibles<TSessionConseil>(
      source, cible, &WinSessionConseil::Unite, WinSessionConseil::IndexLibelle,
      [](const TSessionConseil& s) {
        return TSessionFusion{0, s.Libelle.str(), s.DateDebut, s.DateFin};
      });
}

}  // namespace

// Gathers what the options dialog shows, without changing either base. Sessions and absences come
// from the source; the year, calendars and establishments come from the target, which is why the
// target is made current halfway through.
TChoixFusion PreparerChoix(std::int32_t source, std::int32_t cible) {
  TChoixFusion choix;
  const TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  choix.NomSource = fichiers.NomFichierBase(source);
  choix.NomCible = fichiers.NomFichierBase(cible);
  choix.AbsencesSource = [&] {
    TGarde<std::int32_t> visite(NetBase::BaseCourante, source);
    return CompterTout("ABSENCE") != 0;
  }();
  choix.SessionsConseils = SessionsConseilsEligibles(source, cible);
  choix.SessionsRencontres = SessionsRencontresEligibles(source, cible);
  TGarde<std::int32_t> courante(NetBase::BaseCourante, cible);
  const TypeInfosBase& infos = WinPreference::InfosBase(cible);
  choix.DebutAnnee = infos.DateDebutAnnee;
  choix.FinAnnee = infos.DateFinAnnee;
  // The destination's calendars of rank 1 and 2, with their periods.
  for (std::uint32_t rang : {1u, 2u}) {
    // A rank with no calendar is skipped, so the list can hold zero, one or two entries and its
    // positions are not ranks.
    if (!WinCalendrier::Unite().Handle() || !WinCalendrier::ExisteCalendrierDeRang(rang)) continue;
    TCalendrierFusion calendrier;
    calendrier.Numero = WinCalendrier::NumeroCalendrierDeRang(rang);
    calendrier.Libelle = WinCalendrier::Unite().Libelle(calendrier.Numero);
    calendrier.AnneeVide = infos.SemainesAnnee.Vide();
    // The list is built here and belongs to this loop. The walk copies what it needs into
    // calendrier.Periodes, so the list can be freed straight after.
    TListePeriodes liste = nullptr;
    WinAffPeriodeCalendrier::ConstruireListePeriodes(rang, liste,
                                                     WinAffPeriodeCalendrier::ModePeriodes);
    WinAffPeriodeCalendrier::ParcourirListePeriodes(liste, [&](const TEntreePeriode& e) {
      calendrier.Periodes.push_back(
          {WinAffPeriodeCalendrier::LibelleEntree(e), e.Semaines, e.Couleur, e.EstCloturee,
           WinAffPeriodeCalendrier::DateDebutSemaines(e.Semaines, 0, infos.DateDebutAnnee),
           WinAffPeriodeCalendrier::DateFinSemaines(e.Semaines, 0, infos.DateDebutAnnee)});
      return false;
    });
    WinAffPeriodeCalendrier::LibererListePeriodes(liste);
    choix.Calendriers.push_back(std::move(calendrier));
  }
  // The destination's establishments, the main one first.
  if (TUniteTable* e = UniteTable::Trouver("ETABLISSEMENT"); e && e->Handle())
    e->Parcourir(WinEtablissement::IndexRang, [&] {
      choix.Etablissements.push_back({WinEtablissement::DescriptionEtablissementCourant(),
                                      WinEtablissement::NumeroRNEEtablissementCourant(),
                                      e->NumeroCourant()});
      return false;
    });
  return choix;
}

// Settles the options before the first record is copied; false stops the run. Compatible calendars
// are settled here without a question, while different years or an establishment still to be
// chosen call for the dialog. Without an options record there is nothing to settle.
bool ChoisirOptionsFusion(const TContexteFusion& contexte) {
  auto* options = static_cast<TDonneesFusion*>(contexte.Donnees);
  if (!options) return true;
  TGarde<std::int32_t> courante(NetBase::BaseCourante, contexte.BaseCible);
  const std::uint8_t o = options->Options;
  bool dialogue = false;
  if (o & (CalendriersCompatibles | CalendrierRepris)) {
    options->CalendrierCible = 0;
    options->Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
    options->FusionAbsences = 1;
    // Every council and meeting session of the source that falls in the
    // destination's year is taken.
    options->SessionsConseils.clear();
    options->SessionsRencontres.clear();
    for (const TSessionFusion& session :
         SessionsConseilsEligibles(contexte.BaseSource, contexte.BaseCible))
      options->SessionsConseils.push_back(session.Numero);
    for (const TSessionFusion& session :
         SessionsRencontresEligibles(contexte.BaseSource, contexte.BaseCible))
      options->SessionsRencontres.push_back(session.Numero);
  } else if (o & (AnneesDifferentes | CalendriersGardes)) {
    // The options are left as they are here and serve as the starting values of the dialog, which
    // receives them by reference.
    dialogue = true;
  } else if (!(o & EtablissementAChoisir)) {
    return false;
  }
  // The establishment that receives the data is asked even when the
  // timetable goes to the whole year: no code chosen would give the source
  // establishment none.
  if (!dialogue && !(o & EtablissementAChoisir)) return true;
  // With no dialog connected the answer is false: a run that needs a choice is given up rather
  // than made with options nobody chose.
  return Dialogues.ChoisirOptions &&
         Dialogues.ChoisirOptions(PreparerChoix(contexte.BaseSource, contexte.BaseCible), *options);
}

// ---- Phase hooks

bool AvantPhase(TNetBase&, TNetBase&, TContexteFusion& contexte) {
  // A copy asked of the registry outside a run (a table's own tests, a
  // table's tools) has no options to ask nor report to take.
  if (!fusionEnCours && !conversionEnCours) return true;
  // Only a merge (mode 1) needs matching grids. A conversion goes through phase 0 unchecked, since
  // changing the grid is its purpose.
  if (contexte.ModeCourant == 0)
    return contexte.ModeDemande != 1 || VerifierCompatibilite(contexte);
  if (contexte.ModeCourant == 1) {
    if (!ChoisirOptionsFusion(contexte)) return false;
    // Counted after the options are accepted and before the copy, so the report can set it against
    // the count made at the end.
    if (rapportCourant) rapportCourant->Avant = CompterDonnees(contexte.BaseCible);
    return true;
  }
  if (contexte.ModeCourant == 3) {
    // Counted before ConvertirParametres, which replaces the target's parameters. Those must be in
    // place before the tables are copied onto the new grid.
    if (rapportCourant) rapportCourant->Avant = CompterDonnees(contexte.BaseCible);
    return ConvertirParametres(contexte);
  }
  return true;
}

bool ApresPhase(TNetBase&, TNetBase&, TContexteFusion& contexte) {
  // As before a phase, a copy asked of the registry outside a run is left
  // as the tables made it.
  if (!fusionEnCours && !conversionEnCours) return true;
  // The half-board occupation and the pedagogical weights belong to the
  // placement engine, not built.
  // The council courses of the council sessions left out came with the
  // courses but have no council here: they go.
  if (contexte.ModeCourant == 1) WinConseilDeClasse::SupprimerCoursSansConseil();
  if (contexte.ModeCourant == 1 || contexte.ModeCourant == 3) ReplacerCoursFusionnes(contexte);
  return true;
}

void ReplacerCoursFusionnes(const TContexteFusion& contexte) {
  // The teaching courses of the source that are not children, in their order.
  std::vector<std::uint32_t> sources;
  {
    // The numbers are gathered with the source current, and the scope then ends so that the former
    // base is back before the target is selected.
    TGarde<std::int32_t> source(NetBase::BaseCourante, contexte.BaseSource);
    TUniteTable& cours = WinCours::Unite();
    if (!cours.Handle()) return;
    cours.Parcourir(0, [&] {
      const TCours& c = *WinCours::Unite().Tampon();
      if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils)
        sources.push_back(cours.NumeroCourant());
      return false;
    });
  }
  // The course table is fetched again because WinCours::Unite() follows the current base. The
  // position guard gives the table back its current record after the moves below.
  TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
  TUniteTable& cours = WinCours::Unite();
  if (!cours.Handle()) return;
  TGardePosition garde(cours);
  std::vector<std::uint32_t> copies;
  // `copie` begins as a number of the source and becomes the number in the target. Courses that
  // were not copied have no translation and drop out, and the order of the source is kept.
  for (std::uint32_t copie : sources)
    if (WinTranslation::TraduireReference(copie, cours.Handle()) && WinCours::ExisteCours(copie))
      copies.push_back(copie);
  // When a placement service is connected it takes the whole list, and the simple placing below is
  // skipped.
  if (Services.ReplacerCours) {
    Services.ReplacerCours(copies);
    return;
  }
  // This value stands for "no place" and is also the upper bound: real places run from 0 to p - 1.
  const std::int32_t p = WinCours::PlaceNonPlace();
  for (const std::uint32_t copie : copies) {
    if (!WinCours::AllerAuCours(copie)) continue;
    // A copy rather than a reference into the table's buffer, so that the values read before the
    // placing do not change under it.
    const TCours c = *WinCours::Unite().Tampon();
    // The place the copy had (its source's, on this grid), kept by the copy
    // of the courses.
    const std::int32_t place = c.MeilleurePlace;
    const auto placer = [&](std::uint8_t etat, std::int32_t a) {
      WinCours::PlacerCoursCourant(etat, c.EstExtrait, c.DomainePotentiel, c.Periode, a);
    };
    // Without a usable place a course cannot stay in a placed state, so it becomes NonPlace; any
    // other state is kept. With a usable place it returns there in its old state if its resources
    // are free, and otherwise it is marked EnEchec. Courses placed earlier in the list can thus be
    // what keeps a later one out.
    if (place < 0 || place >= p) {
      placer(WinCours::EstPlace(c.AncienEtat) ? WinCours::NonPlace : c.AncienEtat, p);
    } else if (WinRessourceLibre::PeutPlacerCoursCourant(place, c.Duree, c.Periode,
                                                         c.DomainePotentiel)) {
      placer(c.AncienEtat, place);
    } else {
      placer(WinCours::EnEchec, p);
    }
  }
}

// ---- The copy

std::string PeriodeImportee(const TDonneesFusion& options) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The whole year and an empty choice both give an empty text, meaning that there is no single
  // period to name.
  if (options.Semaines == annee || options.Semaines.Vide()) return {};
  // The period is found by its first week. If weeks 10 to 20 were chosen, the period of that
  // calendar beginning in week 10 gives the name.
  const int premiere = TMethodesDomaine::PremiereSemaine(options.Semaines);
  TUniteTable& periodes = WinPeriode::Unite();
  if (!periodes.Handle()) return {};
  TGardePosition garde(periodes);
  // The whole year's period (the first record) names no period of its own.
  if (!WinPeriode::AllerALaPeriodeCommencantSemaine(options.CalendrierCible, premiere) ||
      periodes.NumeroCourant() < 2)
    return {};
  return WinPeriode::LibellePeriodeCourante();
}

// Works on the current base, so Executer makes the target current first. It runs only after a
// successful copy, and the sorting comes last so that it sees what the other steps created.
void ActualiserApresFusion() {
  // Every two sites, old and new, joined by their journeys.
  WinTrajetSite::CreerTousLesTrajetsSites();
  // The classes' subjects follow the courses the copy brought.
  WinInfoPoids::MettreAJourRelationsClasseMatiere(true);
  // The courses the copy brought are in the way of every council session,
  // the target's own as those it took.
  WinCoursGenantSession::AjouterTousLesCoursGenants();
  if (Services.TrierListes) Services.TrierListes();
}

bool Executer(std::int32_t source, std::int32_t cible, std::uint8_t mode, TDonneesFusion& options,
              TRapportFusion* rapport) {
  // Both slots must hold a base and must differ: reading and writing the same base would copy it
  // onto itself.
  TNetBase* s = NetBase::Base(source);
  TNetBase* d = NetBase::Base(cible);
  if (!s || !d || s == d) return false;
  // Put back on every exit, including the rethrow at the end. Lancer holds a structure of its own
  // around this one, so Executer can also be called alone.
  TEtatProcessus etat;
  TGarde<TRapportFusion*> garde(rapportCourant, rapport);
  // The conditional yields the flag itself, not a copy of its value, so the guard raises the right
  // one and later restores it.
  TGarde<bool> enCours(mode == 3 ? conversionEnCours : fusionEnCours, true);
  if (rapport) {
    rapport->Conversion = mode == 3;
    rapport->Source = CompterDonnees(source);
  }
  NetBase::BaseCourante = cible;
  // Must come before Fusionner: the snapshot is what a refused or failed run goes back to. It
  // belongs to the target, which is already current here.
  d->PrendreInstantane();
  bool ok = false;
  std::exception_ptr erreur;
  try {
    NetBases::LectureEnCours = false;
    ok = d->Fusionner(s, mode, &options);
  } catch (...) {
    // The exception is held back so that the target is restored first; it is thrown again once
    // that is done.
    erreur = std::current_exception();
  }
  // Set again because the phases switch bases, and an exception may have left another one current.
  // Both branches below work on the target.
  NetBase::BaseCourante = cible;
  if (ok && !erreur) {
    d->AbandonnerInstantane();
    // The source's counter is read with the source current, then added to the target's. With 1200
    // in the source and 3000 in the target, the target goes on from 4200.
    std::uint32_t compteur = 0;
    {
      TGarde<std::int32_t> visite(NetBase::BaseCourante, source);
      if (TUniteTable* u = UniteTable::Trouver("COURS"); u && u->Handle())
        compteur = u->Compteur(1);
    }
    if (TUniteTable* u = UniteTable::Trouver("COURS"); u && u->Handle() && compteur)
      u->FixerCompteur(1, u->Compteur(1) + compteur);
    ActualiserApresFusion();
    if (rapport) {
      // Filled in after the refresh, so the final count describes the base as the user will find
      // it. The two fields taken from the options were set during the copy.
      rapport->PeriodeImport = PeriodeImportee(options);
      rapport->Apres = CompterDonnees(cible);
      rapport->RelationsSallesNonImportees = options.RelationsSallesNonImportees;
      rapport->CoursNonImportes = options.CoursNonImportes;
    }
  } else {
    // Nothing of a failed run stays: the destination as it was before its
    // first phase, the correspondences of the run dropped.
    d->RestaurerInstantane(false);
    WinTranslation::Liberer();
  }
  if (erreur) std::rethrow_exception(erreur);
  return ok;
}

// ---- Merge command

namespace {

TRapportFusion::TGrille Grille(const TypeInfosBase& infos) {
  // The initializers follow the order in which TGrille declares its fields. The working days are
  // an array, so they start empty and are copied afterwards.
  TRapportFusion::TGrille g{PlacesParHeureDe(infos),      infos.HeuresParJour,
                            infos.PremierJourDeLaSemaine, infos.DateDebutAnnee,
                            infos.DateFinAnnee,           {}};
  std::copy(std::begin(infos.JoursOuvres), std::end(infos.JoursOuvres), g.JoursOuvres.begin());
  return g;
}

// A run on the file opened into a free slot (the ".CFG" file read unless
// `sansConfiguration`): the timers suspended, every process-wide value put
// back and the other base closed whatever happens; the report shown and the
// destination marked modified when the copy succeeded.
bool Lancer(const std::string& fichier, bool sansConfiguration,
            const std::function<bool(std::int32_t autre, TDonneesFusion& options,
                                     TRapportFusion& rapport)>& copier) {
  // The target is always slot 0, and the other base takes the first free slot. With none free,
  // nothing has been changed yet and the run simply fails.
  const std::int32_t autre = SlotLibre();
  if (autre < 0) return false;
  TDonneesFusion options;
  InitialiserOptions(options);
  TRapportFusion rapport;
  rapport.NomSource = FIO::NomSeul(fichier);
  // Read now, while FichierCourant still names the open base; reading the other file may change it
  // until TEtatProcessus puts it back.
  rapport.NomCible = FIO::NomSeul(NetBases::FichierCourant);
  bool ok = false;
  {
    // Declared before the process state and so destroyed after it: the timers start again only
    // when the other base is closed and the global values are back.
    TMinuteriesSuspendues minuteries;
    TEtatProcessus etat;
    NetBase::SansConfiguration = sansConfiguration;
    NetBase::BaseCourante = autre;
    try {
      if (OuvrirBaseSecondaire(fichier)) {
        // Two bases are open now, the other one active beside the open one.
        MultiFichier::FichiersZEM().SetActive(autre, true);
        ok = copier(autre, options, rapport);
      }
    } catch (...) {
      // The slot is freed before the exception goes on, while the timers are still suspended.
      FermerSlot(autre);
      throw;
    }
    FermerSlot(autre);
  }
  // Only a successful copy shows its report and marks slot 0 as modified. By now the other base is
  // closed, so the report has to stand on its own copies of the names and counts.
  if (ok) {
    if (Dialogues.AfficherRapport) Dialogues.AfficherRapport(rapport);
    MultiFichier::FichiersZEM().SetModifie(0, true);
  }
  LibererOptions(options);
  return ok;
}

}  // namespace

// Opens the file into the slot that BaseCourante names, so the caller must have selected a free
// one. On false the slot may be partly filled, and it is for the caller to free it, as Lancer
// does.
bool OuvrirBaseSecondaire(const std::string& fichier) {
  if (!FluxFichier::Existe(fichier)) {
    Informer(T("WinFichiLabase") + " " + fichier + " " + T("WinFichinexistepas"));
    return false;
  }
  // The file merged in is not put among the recent bases: they are the bases
  // the user opened, and the reopen menus and the open dialog would offer the
  // other file first in place of the base the user works on.
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  while (fichiers.NombreFichiers() <= NetBase::BaseCourante) fichiers.AjouterFichier();
  // The holiday weeks are worked out after the reading, since they need the holidays just loaded.
  // VerifierCompatibilite compares them with those of the open base, and weeks not recalculated
  // could make two equal years look different.
  if (!WinFichier::LireLaBase(fichier)) return false;
  // Its holiday weeks from its public holidays, as the open base has them.
  WinJourFerie::RecalculerSemainesFeriees();
  fichiers.SetNomFichier(NetBase::BaseCourante, FIO::NomSeul(fichier));
  fichiers.SetRepertoire(NetBase::BaseCourante, FIO::Dossier(fichier));
  return true;
}

// The cheap refusals come first, before any slot is taken or any timer stopped.
bool FusionnerAvec(const std::string& fichier) {
  if (fichier.empty()) return false;
  // Case is ignored, so "lycee.str.zem" is refused as well.
  if (FinitPar(fichier, ".Str.Zem")) {
    Informer(T("WinFusionImpossibleAvecPrevisionnel"));
    return false;
  }
  if (MemeFichier(fichier, NetBases::FichierCourant)) {
    Refuser(T("WinFusionImpossibleAvecElleMeme"), 0);
    return false;
  }
  if (!FluxFichier::Existe(fichier)) {
    Informer(T("WinFichiLabase") + " " + fichier + " " + T("WinFichinexistepas"));
    return false;
  }
  const bool ok =
      Lancer(fichier, true, [](std::int32_t autre, TDonneesFusion& options, TRapportFusion& rapport) {
        rapport.AvecEleves = WinPreference::InfosBase(0).GererEleves != 0;
        return Executer(autre, 0, 1, options, &rapport);
      });
  // Called whether the merge succeeded or not, but not after one of the early refusals above.
  if (Services.AfficherCoursApresFusion) Services.AfficherCoursApresFusion();
  return ok;
}

// ---- Conversion

std::int32_t ConvertirPlaceDuJour(std::int32_t n, std::int32_t placesParHeureA,
                                  std::int32_t placesParHeureB, std::int32_t decalage) {
  // Without a valid grid on both sides the result is place 0.
  if (placesParHeureA <= 0 || placesParHeureB <= 0) return 0;
  // Multiplying before dividing keeps the minutes exact, and a place that falls between two new
  // ones is rounded down. From 2 to 4 places per hour with a shift of 1 hour, place 5 gives 5 * 30
  // / 15 + 4 = 14. From 4 to 2 without a shift, it gives 5 * 15 / 30 = 2. A shift that leads below
  // 0 stops at 0.
  const std::int64_t r =
      static_cast<std::int64_t>(n) * (60 / placesParHeureA) / (60 / placesParHeureB) +
      static_cast<std::int64_t>(decalage) * placesParHeureB;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, 0, INT32_MAX));
}

std::optional<std::int32_t> ConvertirBornePlace(std::int32_t place, bool fin,
                                                std::int32_t placesParHeureA,
                                                std::int32_t placesParHeureB,
                                                std::int32_t placesParJourB,
                                                std::int32_t decalage) {
  // Unlike ConvertirPlaceDuJour this never rounds: a border that does not exist on the new grid
  // has no result.
  if (placesParHeureA <= 0 || placesParHeureB <= 0) return std::nullopt;
  const std::int64_t minutesA = 60 / placesParHeureA, minutesB = 60 / placesParHeureB;
  // An end is measured at the far side of its place, hence the 1 added here and taken off again
  // below. From 2 to 4 places per hour, place 3 starts at 90 minutes, which is place 6, and ends
  // at 120 minutes, which is 8 - 1 = place 7.
  const std::int64_t a = (static_cast<std::int64_t>(place) + (fin ? 1 : 0)) * minutesA;
  // From 2 places per hour to 1, the start of place 3 is at 90 minutes, inside an hour, and is
  // dropped; its end at 120 minutes gives place 1.
  if (a % minutesB != 0) return std::nullopt;
  const std::int64_t r =
      static_cast<std::int64_t>(decalage) * placesParHeureB + a / minutesB - (fin ? 1 : 0);
  // The value placesParJourB itself is allowed, because the time tables have one entry more than
  // the day has places.
  if (r < 0 || r > placesParJourB) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

void AnneeConvertie(double debutSource, double finSource, std::int32_t premierJour, double& debut,
                    double& fin) {
  // If the date falls on day 4 and the week starts on day 2, this is 2. Adding 7 keeps the
  // remainder positive when the week starts later than the date's day, so both must use the same
  // numbering.
  const auto recul = [&](double date) {
    // Days back to the first day of the week that holds the date.
    return (DayOfWeek(date) - premierJour + 7) % 7;
  };
  debut = std::floor(debutSource) - recul(debutSource);
  fin = std::floor(finSource) - recul(finSource) + 6;
  // Whole weeks from first to last day differ by a multiple of 7 plus 6. A span of 53 weeks gives
  // 370 and is cut to 363, which is 52 weeks, the number the week domains here run to.
  if (fin - debut > 363) fin -= 7;
}

namespace {
// The minutes of a time text "HHhMM" (none when it is not one).
std::optional<std::int32_t> MinutesDe(const std::string& texte) {
  // "08h30" gives 480 + 30 = 510. Any other length, separator or character gives no value, and the
  // caller then leaves its entry alone.
  if (texte.size() != 5 || texte[2] != 'h') return std::nullopt;
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (texte[i] < '0' || texte[i] > '9') return std::nullopt;
  return (texte[0] - '0') * 600 + (texte[1] - '0') * 60 + (texte[3] - '0') * 10 + (texte[4] - '0');
}

std::string TexteMinutes(std::int32_t minutes) {
  // A time moved back past midnight is shown as "00h00".
  if (minutes < 0) minutes = 0;
  return Format("%.2dh%.2d", minutes / 60, minutes % 60);
}
}  // namespace

void ConvertirHoraires(const std::vector<THorairePlace>& source, std::vector<THorairePlace>& cible,
                       bool fin, std::int32_t placesParHeureA, std::int32_t placesParHeureB,
                       std::int32_t placesParJourB, std::int32_t decalage) {
  // The target is emptied before the source is read, so the two must be different vectors. It gets
  // one entry more than the day has places.
  cible.assign(static_cast<std::size_t>(std::max(placesParJourB, 0)) + 1, THorairePlace{});
  for (std::size_t p = 0; p < source.size(); ++p) {
    const auto k = ConvertirBornePlace(static_cast<std::int32_t>(p), fin, placesParHeureA,
                                       placesParHeureB, placesParJourB, decalage);
    // Entries whose border is missing on the new grid are dropped, and new places that receive
    // none stay blank. On a grid twice as fine, starts land on places 0, 2, 4 and ends on 1, 3, 5.
    if (k && static_cast<std::size_t>(*k) < cible.size())
      cible[static_cast<std::size_t>(*k)] = source[p];
  }
  // The places a later start adds take the times of the first hour, moved
  // back by whole hours.
  const std::int32_t ajoutees = std::min(decalage * placesParHeureB, placesParJourB);
  for (std::int32_t q = 0; q < ajoutees; ++q) {
    // The model lies in the first hour after the added places, so the loop never reads an entry it
    // has written itself.
    const std::int32_t modele = decalage * placesParHeureB + q % placesParHeureB;
    if (modele < 0 || static_cast<std::size_t>(modele) >= cible.size()) continue;
    THorairePlace h = cible[static_cast<std::size_t>(modele)];
    const auto minutes = MinutesDe(h.Heure.str());
    if (!minutes) continue;
    // With 2 places per hour and a shift of 1 hour, place 0 takes the "08h00" of place 2 and
    // becomes "07h00", and place 1 turns "08h30" into "07h30". With a shift of 2, places 2 and 3
    // go back only one hour.
    h.Heure = TexteMinutes(*minutes - 60 * (decalage - q / placesParHeureB));
    cible[static_cast<std::size_t>(q)] = h;
  }
}

void ConvertirPlacesParametres(TypeInfosBase& infos, std::int32_t placesParHeureA,
                               std::int32_t decalage) {
  // `infos` must already have the dimensions of the new grid while its places are still those of
  // the old one. The places are converted where they stand, so a second call would shift them
  // again.
  const std::int32_t pph = PlacesParHeureDe(infos), ppj = infos.PlacesParJour;
  const auto conv = [&](std::int32_t n) {
    return ConvertirPlaceDuJour(n, placesParHeureA, pph, decalage);
  };
  TParametresDemiPension& dp = infos.DemiPension;
  std::int32_t debut = conv(dp.DebutDemiPension), fin = conv(dp.FinDemiPension);
  if (debut >= ppj) debut = ppj / 2;
  // An end that is missing or beyond the day is set one hour after the start, if the day is long
  // enough. With 4 places per hour and a start of 16, it becomes 20.
  if (fin == 0 || fin > ppj) fin = debut + pph <= ppj ? debut + pph : debut;
  // When the half-board is in use it is widened to at least one hour, by moving its start back.
  if (dp.DemiPension && fin - debut < pph && fin >= pph) debut = fin - pph;
  dp.DebutDemiPension = debut;
  dp.FinDemiPension = fin;
  for (TServiceDemiPension& service : dp.ServiceDemiPension) {
    std::int32_t a = conv(service.DebutService), b = conv(service.FinService);
    // Two places can become one on a coarser grid: from 4 to 2 places per hour, 8 and 9 both give
    // 4. The end is then moved on by one, and the lines below bring both bounds back inside the
    // half-board.
    if (a == b) b = a + 1;
    if (a < debut || a > fin) a = debut;
    if (b < debut || b > fin) b = fin;
    service.DebutService = a;
    service.FinService = b;
  }
  for (std::uint8_t& p : infos.PositionRecreation)
    if (p != 255) p = static_cast<std::uint8_t>(std::clamp(conv(p), 0, std::min(ppj, 254)));
  TParametresSites& sites = infos.ParametresSites;
  std::int32_t premiere = conv(sites.Pauses[0].Place);
  // The first break is kept strictly inside the day, from 1 to ppj - 1. The other two are only
  // converted.
  if (premiere == 0) premiere = 1;
  if (premiere >= ppj) premiere = ppj - 1;
  sites.Pauses[0].Place = premiere;
  sites.Pauses[1].Place = conv(sites.Pauses[1].Place);
  sites.Pauses[2].Place = conv(sites.Pauses[2].Place);
}

bool ConvertirParametres(const TContexteFusion& contexte) {
  const TypeInfosBase& s = WinPreference::InfosBase(contexte.BaseSource);
  TypeInfosBase& d = WinPreference::InfosBase(contexte.BaseCible);
  const auto* options = static_cast<const TDonneesFusion*>(contexte.Donnees);
  const std::int32_t decalage = options ? options->DecalageHoraire : 0;
  // The target's own grid is set aside, because the next line overwrites the whole record with the
  // source's. The fields that define the new grid are then put back one by one; a new field of
  // that kind must be added to this list.
  TypeInfosBase grille = d;
  d = s;
  d.Version = grille.Version;
  d.PlacesParJour = grille.PlacesParJour;
  d.JoursParSemaine = grille.JoursParSemaine;
  d.HeuresParJour = grille.HeuresParJour;
  d.PremierJourDeLaSemaine = grille.PremierJourDeLaSemaine;
  d.PlacesParHeure = grille.PlacesParHeure;
  d.PlacesParSemaine = grille.PlacesParSemaine;
  std::copy(std::begin(grille.JoursOuvres), std::end(grille.JoursOuvres), d.JoursOuvres);
  double debut = 0, fin = 0;
  // Uses the first weekday of the new grid, so it has to follow the lines that restore it.
  AnneeConvertie(s.DateDebutAnnee, s.DateFinAnnee, d.PremierJourDeLaSemaine, debut, fin);
  d.DateDebutAnnee = debut;
  d.DateFinAnnee = fin;
  // Recomputed from the restored dimensions, since the stored value is only a cache. The calls
  // below rely on it.
  d.PlacesParHeure = PlacesParHeureDe(d);
  ConvertirPlacesParametres(d, PlacesParHeureDe(s), decalage);
  // The times of the places of the day, for the new grid.
  WinOuverture::TDonneesBase& hs =
      WinOuverture::DonneesBases[static_cast<std::size_t>(contexte.BaseSource)];
  WinOuverture::TDonneesBase& hd =
      WinOuverture::DonneesBases[static_cast<std::size_t>(contexte.BaseCible)];
  // With the same places per day and no shift, the times are taken over unchanged. Otherwise
  // Horaires1 is converted as starts and Horaires2 as ends.
  if (s.PlacesParJour != d.PlacesParJour || decalage != 0) {
    ConvertirHoraires(hs.Horaires1, hd.Horaires1, false, PlacesParHeureDe(s), d.PlacesParHeure,
                      d.PlacesParJour, decalage);
    ConvertirHoraires(hs.Horaires2, hd.Horaires2, true, PlacesParHeureDe(s), d.PlacesParHeure,
                      d.PlacesParJour, decalage);
  } else {
    hd.Horaires1 = hs.Horaires1;
    hd.Horaires2 = hs.Horaires2;
  }
  // The hour sequences of the day, entry by entry, as far as the new base
  // has entries (one per hour of its day).
  const std::vector<TSequenceHoraire>& ss = WinPreference::SequencesHoraires(contexte.BaseSource);
  std::vector<TSequenceHoraire>& sd = WinPreference::SequencesHoraires(contexte.BaseCible);
  // The target keeps its own number of entries: from 10 to 8 the last two are dropped, and from 8
  // to 10 the last two stay as they were.
  std::copy_n(ss.begin(), std::min(ss.size(), sd.size()), sd.begin());
  // The calculations below serve the target, so it is made current for them; the former base comes
  // back on return.
  TGarde<std::int32_t> courante(NetBase::BaseCourante, contexte.BaseCible);
  WinPreference::CalculerDimensionsGrille(contexte.BaseCible);
  if (WinPreference::Services.CalculerSemainesDeLAnnee)
    WinPreference::Services.CalculerSemainesDeLAnnee();
  return true;
}

// Base 0 must already exist, as it receives the converted data. It is saved only after a success,
// once Lancer has closed the other base and put the global values back.
bool ConvertirUneBase(const std::string& fichier) {
  if (fichier.empty() || !NetBase::Base(0)) return false;
  const bool ok = Lancer(
      fichier, false, [](std::int32_t autre, TDonneesFusion& options, TRapportFusion& rapport) {
        // The file was opened with its ".CFG" file; the new base gets its grid.
        NetBase::SansConfiguration = true;
        std::int32_t decalage = 0;
        {
          // The grid is chosen with base 0 current, and the service returns the shift through
          // `decalage`. If the service is missing or the choice is refused, the conversion stops
          // before Executer, so no snapshot is needed.
          TGarde<std::int32_t> nouvelle(NetBase::BaseCourante, 0);
          if (!Services.ChoisirGrille || !Services.ChoisirGrille(autre, decalage)) return false;
        }
        options.DecalageHoraire = decalage;
        const TypeInfosBase& s = WinPreference::InfosBase(autre);
        rapport.DecalageDebut = decalage;
        // The hours added at the end of the day. A day of 12 hours receiving one of 10 with a
        // shift of 1 gives 12 - 1 - 10 = 1; a negative result means that hours are cut off.
        rapport.DecalageFin =
            WinPreference::InfosBase(0).HeuresParJour - decalage - s.HeuresParJour;
        rapport.GrilleAvant = Grille(s);
        const bool copie = Executer(autre, 0, 3, options, &rapport);
        rapport.GrilleApres = Grille(WinPreference::InfosBase(0));
        return copie;
      });
  if (ok && Services.EnregistrerBase) Services.EnregistrerBase();
  return ok;
}

// ---- Module

void Initialiser() {
  // Call this once before each Finaliser. A second call in a row would save the hooks below as
  // their own predecessors, and they would then call themselves without end.
  Crochets::Declarer("WinFusion::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServicesFusion, ChoisirGrille),
                         ZEM_CROCHET_PROVISOIRE(TServicesFusion, EnregistrerBase),
                         ZEM_CROCHET_TARDIF(TServicesFusion, AfficherCoursApresFusion, "FicMenus"),
                         ZEM_CROCHET_TARDIF(TServicesFusion, ReplacerCours, "FusionMoteur"),
                         ZEM_CROCHET(TServicesFusion, TrierListes, "WinTri"),
                     });
  Traduction::AjouterTextes(TextesFusion);
  fusionEnCours = conversionEnCours = false;
  rapportCourant = nullptr;
  avantPrecedent = WinBase::Services.AvantPhaseFusion;
  apresPrecedent = WinBase::Services.ApresPhaseFusion;
  // The earlier hook runs first, and if it refuses, the one here is not called at all. The hook
  // after a phase follows the same rule.
  WinBase::Services.AvantPhaseFusion = [](TNetBase& s, TNetBase& c, TContexteFusion& x) {
    return (!avantPrecedent || avantPrecedent(s, c, x)) && AvantPhase(s, c, x);
  };
  WinBase::Services.ApresPhaseFusion = [](TNetBase& s, TNetBase& c, TContexteFusion& x) {
    return (!apresPrecedent || apresPrecedent(s, c, x)) && ApresPhase(s, c, x);
  };
  fusionEnCoursPrecedent = WinFichier::Services.FusionEnCours;
  WinFichier::Services.FusionEnCours = [] { return fusionEnCours || conversionEnCours; };
  membreNonConservePrecedent = WinRelationSalles::Services.SignalerMembreNonConserve;
  // The flag is set in the options of the run, and Executer carries it to the report once the copy
  // has succeeded.
  WinRelationSalles::Services.SignalerMembreNonConserve = [](const TContexteFusion& contexte) {
    if (membreNonConservePrecedent) membreNonConservePrecedent(contexte);
    if (auto* options = static_cast<TDonneesFusion*>(contexte.Donnees))
      options->RelationsSallesNonImportees = 1;
  };
  conversionEtablissementsPrecedent = WinEtablissement::Services.ConversionEnCours;
  WinEtablissement::Services.ConversionEnCours = [] { return conversionEnCours; };
}

// Gives every service back the function it had before Initialiser, and clears the saved copies in
// the same step so that nothing here holds on to them.
void Finaliser() {
  WinBase::Services.AvantPhaseFusion = std::exchange(avantPrecedent, nullptr);
  WinBase::Services.ApresPhaseFusion = std::exchange(apresPrecedent, nullptr);
  WinFichier::Services.FusionEnCours = std::exchange(fusionEnCoursPrecedent, nullptr);
  WinEtablissement::Services.ConversionEnCours =
      std::exchange(conversionEtablissementsPrecedent, nullptr);
  WinRelationSalles::Services.SignalerMembreNonConserve =
      std::exchange(membreNonConservePrecedent, nullptr);
  Dialogues = {};
  Services = {};
  fusionEnCours = conversionEnCours = false;
  rapportCourant = nullptr;
}

}  // namespace zem::WinFusion
