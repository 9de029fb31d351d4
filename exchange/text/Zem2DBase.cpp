#include "exchange/text/Zem2DBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/relations/Horaires.h"
#include "model/repartition/WinRepar.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "model/UniteTable.h"

namespace zem::Zem2DBase {
namespace {

bool restreint = false;
std::uint32_t etablissement = 0;
std::int32_t debutJourneeBase = 0;
// Sorted: the courses the preparation distributed.
std::vector<std::uint32_t> coursRepartis;
// The course selection before the preparation, and whether one runs.
std::vector<std::uint32_t> selectionAvant;
bool preparee = false;

// The courses of index 7 that a step of the preparation takes: teaching
// courses of that kinship, of the displayed domain, not co-taught, of the
// current establishment when restricted, that garder keeps.
std::vector<std::uint32_t> CoursAPreparer(std::uint8_t parente, bool restreindre,
                                          const std::function<bool(const TCours&)>& garder) {
  std::vector<std::uint32_t> r;
  const void* h = WinCours::Unite().Handle();
  if (!h) return r;
  {
    Xi::TCurseurXi c(h, WinCours::IndexFamilles);
    while (c.Suivant()) {
      const auto& k = *static_cast<const TCours*>(c.Article());
      if (k.StatutCours == WinCours::Enseignement && k.Parente == parente && k.DansDomaine &&
          !k.CoEnseignement && (!garder || garder(k)))
        r.push_back(c.Numero());
    }
  }
  if (restreindre)
    std::erase_if(r, [](std::uint32_t n) {
      return !WinCours::AllerAuCours(n) || !WinCours::CoursCourantDeLEtablissementCourant(true);
    });
  std::sort(r.begin(), r.end());
  return r;
}

// The marks product's order of the files: the references of a file name
// rows of files written before it, except where the families say.
const std::vector<std::string> Noms = {
    "ZEM_MATIERE.DBF", "ZEM_CIVILITE.DBF", "ZEM_VILLE.DBF", "ZEM_DISCIPLINE.DBF",
    "ZEM_SITE.DBF", "ZEM_PONDERATION.DBF", "ZEM_ALTERNANCE.DBF", "ZEM_PERIODE.DBF",
    "ZEM_MODALITE.DBF", "ZEM_NIVEAU.DBF", "ZEM_LIBELLECOURS.DBF", "ZEM_PROFESSEUR.DBF",
    "ZEM_GROUPE.DBF", "ZEM_CLASSE.DBF", "ZEM_PARTITION.DBF", "ZEM_PARTIE.DBF",
    "ZEM_SALLE.DBF", "ZEM_CNTMATIERECLASSE.DBF", "ZEM_RELATIONRESSOURCE.DBF",
    "ZEM_RELATIONPROFMATIERE.DBF", "ZEM_RELATIONPROFNIVEAU.DBF", "ZEM_PROFINCOMPATIBLE.DBF",
    "ZEM_PRESIDENT.DBF", "ZEM_COURS.DBF", "ZEM_RELATIONCOURS.DBF",
    "ZEM_PERIODESESSIONCONSEIL.DBF", "ZEM_SESSIONCONSEIL.DBF", "ZEM_CONSEILDECLASSE.DBF",
    "ZEM_HORAIRESESSION.DBF", "ZEM_INDISPONIBILITECONSEIL.DBF",
    "ZEM_INDISPONIBILITEPARTICIPANT.DBF", "ZEM_ELEVECONSEIL.DBF",
    "ZEM_PARENTDELEVECONSEIL.DBF", "ZEM_AUTREPARTICIPANTCONSEIL.DBF", "ZEM_CONVOCATION.DBF",
    "ZEM_COURSGENANTSESSION.DBF", "ZEM_PRECISION.DBF", "ZEM_JOURFERIE.DBF",
    "ZEM_MOTIFDABSENCE.DBF", "ZEM_ABSENCE.DBF", "ZEM_MEF.DBF", "ZEM_RELATIONCLASSEMEF.DBF",
    "ZEM_RELATIONMATIEREMEF.DBF", "ZEM_SERVICEPREV.DBF", "ZEM_LIEU.DBF", "ZEM_PAYS.DBF",
    "ZEM_RESPONSABLESELEVE.DBF", "ZEM_RESPONSABLE.DBF", "ZEM_ELEVE.DBF",
    "ZEM_MATIEREELEVE.DBF", "ZEM_SERVICEREPART.DBF", "ZEM_RELATIONSERVICEREPARTCOURS.DBF",
    "ZEM_RELATIONSERVICEREPARTCLASSE.DBF", "ZEM_RELATIONCOURSSERVICEPREV.DBF",
    "ZEM_CONSTANTE.DBF", "ZEM_ETAB.DBF", "ZEM_LIBELLEHEURE.DBF", "ZEM_CALENDRIER.DBF",
    "ZEM_REGIME.DBF", "ZEM_REGIMESORTIE.DBF"};

std::uint8_t GenreDBase(char type) {
  switch (type) {
    case 'N':
      return gcdNumerique;
    case 'D':
      return gcdDate;
    default:
      return gcdCaractere;
  }
}

std::int32_t PlacesParHeure() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  return p.PlacesParHeure > 0 ? p.PlacesParHeure : 1;
}

// Hours and minutes of a time text as minutes of the day.
std::int32_t MinutesDuTexte(std::string_view texte) {
  int h = 0, m = 0;
  Horaires::DecomposerHeure(texte, h, m);
  return h * 60 + m;
}

// One file written under its name into the work folder.
void EcrireUnFichier(const TFichierTamrel& d, const std::string& chemin) {
  TFichierDBase f;
  try {
    DBase::InitialiserDBase(chemin, f);
    for (const TColonneTamrel& c : d.ColonnesDuRun ? d.ColonnesDuRun() : d.Colonnes)
      DBase::AjouterChampDBase(c.Nom, GenreDBase(c.Type), c.Largeur, 0, f);
    TSourceLignes lignes = d.Lignes ? d.Lignes() : TSourceLignes{};
    DBase::EcrireDBase(
        f, {}, [&lignes](TFichierDBase& fichier) { return !lignes || !lignes(fichier); }, {});
  } catch (...) {
    DBase::FermerDBase(f);
    throw;
  }
  DBase::FermerDBase(f);
  // Written in the work folder, which only the user can enter: nobody
  // else could open it in between.
  if (d.Prive) ::chmod(FIO::VersChemin(chemin).c_str(), 0600);
}

// Puts the files written in the work folder in place of those of their
// names, each previous file kept as ".BAK". When one cannot be put in place,
// those put before it are taken back: the previous files and their ".BAK"
// files are as they were (the older ".BAK" files wait in the work folder
// meanwhile), and false.
bool MettreEnPlace(std::string_view dossier, const std::string& travail,
                   const std::vector<std::string>& noms, TResultatTamrel& r) {
  struct TPlace {
    std::string Cible, Bak, BakMisDeCote;
    bool AvaitCible = false, AvaitBak = false, Placee = false;
  };
  std::vector<TPlace> places;
  for (const std::string& nom : noms) {
    TPlace p;
    p.Cible = FIO::JoindreChemin(dossier, nom);
    p.Bak = p.Cible.substr(0, p.Cible.size() - 4) + ".BAK";
    p.BakMisDeCote = FIO::JoindreChemin(travail, nom + ".BAK");
    p.AvaitCible = FluxFichier::Existe(p.Cible);
    p.AvaitBak = FluxFichier::Existe(p.Bak);
    places.push_back(p);
    TPlace& q = places.back();
    const bool mis = (!q.AvaitBak || FluxFichier::Renommer(q.Bak, q.BakMisDeCote) == 0) &&
                     FluxFichier::Remplacer(FIO::JoindreChemin(travail, nom), q.Cible, q.Bak) == 0;
    if (mis) {
      q.Placee = true;
      r.Ecrits.push_back(nom);
      continue;
    }
    r.Fichier = nom;
    r.Raison = Traduction::TraduireFormat("DBaseErreurCreation_S", q.Cible);
    for (auto p2 = places.rbegin(); p2 != places.rend(); ++p2) {
      if (p2->Placee) {
        if (p2->AvaitCible)
          FluxFichier::Renommer(p2->Bak, p2->Cible);
        else
          FluxFichier::Supprimer(p2->Cible);
      } else if (!p2->AvaitBak && p2->AvaitCible && FluxFichier::Existe(p2->Bak)) {
        FluxFichier::Supprimer(p2->Bak);  // a copy the failed replacement made
      }
      if (p2->AvaitBak) FluxFichier::Renommer(p2->BakMisDeCote, p2->Bak);
    }
    return false;
  }
  return true;
}

}  // namespace

TSourceLignes LignesDeTable(const void* handle, std::uint32_t index, TRemplirLigne remplir,
                            TGarderLigne garder) {
  auto curseur = std::make_shared<Xi::TCurseurXi>(handle, index);
  return [curseur, remplir = std::move(remplir), garder = std::move(garder)](TFichierDBase& f) {
    while (curseur->Suivant()) {
      const void* a = curseur->Article();
      const std::uint32_t numero = curseur->Numero();
      if (garder && !garder(a, numero)) continue;
      remplir(a, curseur->Rang(), numero, f);
      return true;
    }
    return false;
  };
}

void Texte(TFichierDBase& fichier, std::string_view colonne, std::string_view valeur) {
  // An empty text leaves the blanks the row starts with (and the writer
  // is never handed a text without bytes).
  if (valeur.empty()) return;
  DBase::EcrireChaineDBase(fichier, colonne, valeur);
}

void Nombre(TFichierDBase& fichier, std::string_view colonne, std::int64_t valeur) {
  try {
    DBase::EcrireNombreDBase(fichier, colonne, static_cast<double>(valeur));
  } catch (const EDBError& e) {
    // The writer names the file and the column; the value is what the user
    // must find in the base.
    throw EDBError(std::string(e.what()) + " : " + std::to_string(valeur));
  }
}

void Date(TFichierDBase& fichier, std::string_view colonne, TDateTime valeur) {
  DBase::EcrireDateDBase(fichier, colonne, valeur);
}

void Octets(TFichierDBase& fichier, std::string_view colonne, std::string_view valeur) {
  const TChampDBase* c = DBase::ChercherChampDBase(fichier, colonne);
  if (!c || c->Type() != 'C' || c->Position >= fichier.Enregistrement.size()) return;
  const std::size_t largeur = std::min<std::size_t>(c->Longueur(), fichier.Enregistrement.size() - c->Position);
  char* zone = reinterpret_cast<char*>(fichier.Enregistrement.data()) + c->Position;
  const std::size_t n = std::min(largeur, valeur.size());
  std::memcpy(zone, valeur.data(), n);
  std::memset(zone + n, ' ', largeur - n);
}

const std::vector<std::string>& NomsFichiersTamrel() { return Noms; }

const TFichierTamrel* FichierTamrel(std::string_view nom) {
  for (const auto* famille : {&FichiersNomenclatures(), &FichiersRessources(), &FichiersCours(), &FichiersConseils(),
                              &FichiersEleves()})
    for (const TFichierTamrel& f : *famille)
      if (f.Nom == nom) return &f;
  return nullptr;
}

std::uint32_t PositionCours(std::uint32_t numero) { return PositionDans(WinCours::Unite, numero, 7); }

std::vector<TColonneTamrel> ColonnesSemaines(std::string_view prefixe) {
  std::vector<TColonneTamrel> v;
  for (int s = 1; s <= 52; ++s) v.push_back({std::string(prefixe) + std::to_string(s), 'N', 3});
  return v;
}

void Semaines(TFichierDBase& fichier, std::string_view prefixe, const TypeDomaineHebdomadaire& semaines) {
  std::string nom(prefixe);
  for (int s = 1; s <= 52; ++s) {
    nom.resize(prefixe.size());
    nom += std::to_string(s);
    Nombre(fichier, nom, semaines.Contient(s) ? 1 : 0);
  }
}

bool CoursReparti(std::uint32_t numero) {
  return std::binary_search(coursRepartis.begin(), coursRepartis.end(), numero);
}

bool CoursCourantReparti() { return CoursReparti(WinCours::Unite().NumeroCourant()); }

TInstantaneExportation::TInstantaneExportation() {
  if (ServicesPreparation.PrendreInstantane) garde_ = ServicesPreparation.PrendreInstantane();
}

TInstantaneExportation::~TInstantaneExportation() {
  // A run left in the middle still takes its distribution back, before the
  // snapshot gives the base back.
  TerminerExportation();
  garde_.reset();
}

void PreparerExportation(bool restreindreAEtablissement) {
  TerminerExportation();
  preparee = true;
  TGardePosition position(WinCours::Unite());
  const std::vector<std::uint32_t> fils = CoursAPreparer(WinCours::CoursFils, restreindreAEtablissement, {});
  selectionAvant = ServicesPreparation.SelectionCours ? ServicesPreparation.SelectionCours()
                                                      : std::vector<std::uint32_t>{};
  // Modes 1 to 4: none is no distribution, and a personalised one is the
  // user's own children.
  coursRepartis = CoursAPreparer(WinCours::CoursSimple, restreindreAEtablissement, [](const TCours& k) {
    const std::uint8_t mode = k.ModeRepartition & 0x7F;
    return mode >= WinRepar::ModeSimple && mode <= WinRepar::ModeAlterneQ;
  });
  // Without the course units nothing is distributed: every course keeps
  // its own rows.
  if (ServicesPreparation.PreparerCours) ServicesPreparation.PreparerCours(fils, coursRepartis);
  else coursRepartis.clear();
}

void TerminerExportation() {
  if (!preparee) return;
  preparee = false;
  if (ServicesPreparation.TerminerPreparation) ServicesPreparation.TerminerPreparation();
  if (ServicesPreparation.SelectionnerCours) ServicesPreparation.SelectionnerCours(selectionAvant);
  selectionAvant.clear();
  coursRepartis.clear();
}

bool Restreint() { return restreint; }
std::uint32_t EtablissementDuRun() { return etablissement; }

TResultatTamrel EcrireFichiersTamrel(std::string_view dossier, bool restreindreAEtablissement) {
  TResultatTamrel r;
  WinBase::SauverPositionsBase();
  restreint = restreindreAEtablissement;
  etablissement = WinEtablissement::NumeroEtablissementCourant();
  if (ServicesPreparation.IdentifierGroupesDesCours)
    ServicesPreparation.IdentifierGroupesDesCours(restreindreAEtablissement);
  debutJourneeBase = DebutJourneeBase();
  // A work folder of the destination (named in the file system's
  // encoding), so that putting the files in place is a rename on the disk.
  const std::string modele = FIO::VersChemin(FIO::JoindreChemin(dossier, ".ZEM_TAMREL.XXXXXX")).string();
  std::vector<char> tampon(modele.begin(), modele.end());
  tampon.push_back('\0');
  const std::string travail =
      ::mkdtemp(tampon.data()) ? FIO::DepuisChemin(std::filesystem::path(tampon.data())) : std::string();
  std::vector<std::string> ecrits;
  if (travail.empty()) {
    // No work folder: the destination cannot be written.
    r.Fichier = Noms.front();
    r.Raison = Traduction::TraduireFormat("DBaseErreurCreation_S", FIO::JoindreChemin(dossier, r.Fichier));
  } else {
    for (const std::string& nom : Noms) {
      const TFichierTamrel* d = FichierTamrel(nom);
      if (!d) continue;
      try {
        EcrireUnFichier(*d, FIO::JoindreChemin(travail, nom));
      } catch (const EDBError& e) {
        r.Fichier = nom;
        r.Raison = e.what();
        break;
      } catch (...) {
        // Anything else goes on to the caller, the destination as it was.
        FIO::SupprimerRepertoire(travail);
        WinBase::RestaurerPositionsBase();
        throw;
      }
      ecrits.push_back(nom);
    }
    if (r.Fichier.empty() && !MettreEnPlace(dossier, travail, ecrits, r)) r.Ecrits.clear();
    // The backup of a file of secrets is one too, whoever wrote it.
    for (const std::string& nom : r.Ecrits)
      if (const TFichierTamrel* d = FichierTamrel(nom); d && d->Prive) {
        const std::string cible = FIO::JoindreChemin(dossier, nom);
        const std::string bak = cible.substr(0, cible.size() - 4) + ".BAK";
        if (FluxFichier::Existe(bak)) ::chmod(FIO::VersChemin(bak).c_str(), 0600);
      }
    FIO::SupprimerRepertoire(travail);
  }
  r.Reussi = r.Fichier.empty();
  WinBase::RestaurerPositionsBase();
  return r;
}

std::int64_t MinutesDePlaces(std::int64_t n) { return n == -1 ? 0 : n * (60 / PlacesParHeure()); }

std::int64_t MinuteDeLaPlace(std::int64_t p) {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  if (p < 0 || p >= b.PlacesParSemaine || b.PlacesParJour <= 0) return -1;
  const int jour = WinJoursOuvres::IndiceDuNiemeJourCoche(static_cast<int>(p / b.PlacesParJour), b.JoursOuvres);
  return std::int64_t{jour} * 1440 + debutJourneeBase + (p % b.PlacesParJour) * (60 / PlacesParHeure());
}

std::int32_t DebutJourneeBase() {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  debutJourneeBase = d.Horaires1.empty() ? 0 : MinutesDuTexte(d.Horaires1.front().Heure.vue());
  return debutJourneeBase;
}

std::int32_t DebutJourneeSession(std::uint32_t session) {
  // The session's own first slot only: the index runs on into the next
  // session's slots, which are not this session's day.
  const void* h = WinHoraireSession::Unite().Handle();
  if (!h || session == 0) return 0;
  THoraireSession cle{};
  cle.SessionConseil = session;
  cle.PlaceDansJour = 0;
  cle.PositionPlage = 0;
  Xi::TCurseurXi c(h, WinHoraireSession::IndexPlace);
  if (!c.Chercher(&cle)) return 0;
  const auto& slot = *static_cast<const THoraireSession*>(c.Article());
  if (slot.SessionConseil != session) return 0;
  return MinutesDuTexte(slot.Libelle.vue());
}

std::int64_t JoursCalendairesSession(std::uint32_t n, TDateTime date) {
  if (n == 0) return 0;
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  const double debut = std::trunc(date);
  double jour = debut;
  std::uint32_t comptes = 0;
  int sansJourOuvre = 0;
  // Seven days in a row without a worked day: there is none to find.
  while (comptes < n && sansJourOuvre < 7) {
    if (WinJoursOuvres::EstJourCocheALaDate(b.JoursOuvres, jour)) {
      ++comptes;
      sansJourOuvre = 0;
    } else {
      ++sansJourOuvre;
    }
    jour += 1;
  }
  return static_cast<std::int64_t>(jour - debut);
}

std::int64_t MinutesDePlacesSession(std::int64_t n, std::uint32_t session) {
  if (n == -1) return 0;
  const auto* s = WinSessionConseil::Unite().Vue().Si(session);
  const std::int32_t pph = s && s->PlacesParHeure > 0 ? s->PlacesParHeure : 1;
  return n * (60 / pph);
}

std::int64_t MinuteDansSession(std::uint32_t p, std::uint32_t session) {
  // 0xFFFF is no place; nor is anything beyond it (a count of worked days
  // that large would walk for ages).
  if (p >= 0xFFFF) return -1;
  const auto* s = WinSessionConseil::Unite().Vue().Si(session);
  if (!s) return -1;
  const std::int32_t parJour = s->DureeParJour > 0 ? s->DureeParJour : 1;
  const std::int32_t pph = s->PlacesParHeure > 0 ? s->PlacesParHeure : 1;
  const std::uint32_t k = p / static_cast<std::uint32_t>(parJour);
  const std::uint32_t reste = p % static_cast<std::uint32_t>(parJour);
  return JoursCalendairesSession(k, s->DateDebut) * 1440 + DebutJourneeSession(session) +
         std::int64_t{reste} * (60 / pph);
}

std::uint32_t RangRessource(std::uint8_t genre, std::uint32_t numero) {
  const TGenreRessource g = GenreDe(genre);
  if (!EstGenreRessource(g) || numero == 0) return 0;
  TUniteTable* u = WinRessource::UniteRessource(g);
  if (!u || !u->Handle()) return 0;
  return Xi::RangDe(u->Handle(), numero, 3);
}

std::string TexteEnumeration(TEnumeration genre, std::uint32_t v) {
  using L = std::vector<const char*>;
  static const L textes[] = {
      {"Enseignement", "Conseil"},
      {"Echec", "Impose", "TjsPose", "Pose", "APoser"},
      {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"},
      {"", "Simple", "Alterne", "SimpleQ", "AlterneQ", "Personnalise"},
      {"", "Pere", "Fils"},
      {"", "S", "O", "F", "N", "X"},
      {"Professeur", "President", "Eleve", "ParentDEleve", "Autre"},
      {"Debut", "Fin"},
      {"Administratif", "Personnel"},
      {"NonAttribue", "Attribue", "Verrouille", "EnEchec"},
      {"T", "S", "P"},
  };
  // The two fields of a genre byte whose high bit is a mark.
  if (genre == TEnumeration::ModaliteElection || genre == TEnumeration::GenreParticipant) v &= 0x7F;
  const L& l = textes[static_cast<std::size_t>(genre)];
  return v < l.size() ? l[v] : std::string();
}

void Initialiser() {
  Crochets::Declarer("Zem2DBase::ServicesPreparation", "zem_exchange_text", ServicesPreparation,
                     {
                         ZEM_CROCHET(TServicesPreparation, PrendreInstantane, "WinDetailExport"),
                         ZEM_CROCHET(TServicesPreparation, PreparerCours, "WinDetailExport"),
                         ZEM_CROCHET(TServicesPreparation, TerminerPreparation, "WinDetailExport"),
                         ZEM_CROCHET(TServicesPreparation, IdentifierGroupesDesCours, "WinDetailExport"),
                         ZEM_CROCHET(TServicesPreparation, SelectionCours, "WinDetailExport"),
                         ZEM_CROCHET(TServicesPreparation, SelectionnerCours, "WinDetailExport"),
                     });
  ServicesPreparation = {};
  coursRepartis.clear();
  selectionAvant.clear();
  preparee = false;
  restreint = false;
  etablissement = 0;
  debutJourneeBase = 0;
}

}  // namespace zem::Zem2DBase
