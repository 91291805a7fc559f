"""Drawing helpers for the X.art.py generators."""
